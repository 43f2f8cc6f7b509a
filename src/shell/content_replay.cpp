/*
 * Adapts OfficialDemo to the ReplayRunner interface and gathers the built-in level data into a
 * LevelCatalog. The runner owns its demo: prepare() loads a level, advance() moves the demo on,
 * and the getters report its current state.
 */
#include "shell/content_replay.h"

#include "content/campaign_difficulty.h"
#include "content/levels.h"
#include "content/official_counts.h"
#include "content/official_demo.h"

namespace yw {

namespace {

class OfficialReplay : public ReplayRunner {
public:
    void prepare(int level_index) override {
        demo_.prepare(level_index);
        // The steps are copied as text pairs only here, after the demo has prepared. Clearing
        // first keeps an earlier level's steps out when a runner is used again.
        steps_.clear();
        for (const GuideStage& s : demo_.steps) steps_.emplace_back(s.title, s.explanation);
    }
    void advance(double delta) override { demo_.advance(delta); }
    const std::string& error() const override { return demo_.error; }
    bool finished() const override { return demo_.finished; }
    // This world lives inside the runner, so the reference must not outlast it.
    World& world() override { return demo_.world; }
    const std::vector<std::pair<std::string, std::string>>& steps() const override { return steps_; }
    int stage() const override { return demo_.stage; }
    std::optional<ReplayTransferEffect> transfer_effect() const override {
        if (!demo_.transfer_effect) return std::nullopt;
        return ReplayTransferEffect{demo_.transfer_effect->b, demo_.transfer_effect->duration};
    }
    double remaining() const override { return demo_.remaining; }

private:
    OfficialDemo demo_;
    std::vector<std::pair<std::string, std::string>> steps_;
};

}  // namespace

LevelCatalog builtin_catalog() {
    LevelCatalog c;
    c.levels = levels::all();
    c.campaign = levels::campaign_order();
    // Ratings and transfers are looked up when asked for, unlike the two lists above. The lambdas
    // capture nothing, so the catalogue can be moved or copied freely.
    c.stars = [](std::string_view id) { return campaign_difficulty::stars(id); };
    c.official_transfers = [](int index) { return official::transfers(index); };
    return c;
}

std::unique_ptr<ReplayRunner> make_official_replay() { return std::make_unique<OfficialReplay>(); }

}  // namespace yw
