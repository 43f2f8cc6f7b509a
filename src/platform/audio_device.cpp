/*
 * Keeps a volume and a mute for named buses and turns them into linear gain. The setters ignore
 * unknown names and unchanged values, and otherwise call buses_changed() so that a backend can
 * re-apply gains. bus_gain() resolves the name first, then combines that bus with Master.
 */
#include "platform/audio_device.h"

#include <algorithm>
#include <cmath>

namespace yw {

double db_to_gain(double db) {
    if (db <= SILENT_DB) return 0.0;
    return std::pow(10.0, db / 20.0);
}

double gain_to_db(double gain) {
    if (gain <= 0.0) return SILENT_DB;
    // A tiny gain such as 0.00001 would be −100 dB, so the result is held at SILENT_DB.
    return std::max(20.0 * std::log10(gain), SILENT_DB);
}

void AudioDevice::create_bus(std::string_view name) {
    if (name.empty() || buses_.contains(name)) return;
    buses_.emplace(std::string(name), Bus{});
    buses_changed();
}

bool AudioDevice::has_bus(std::string_view name) const { return buses_.contains(name); }

void AudioDevice::set_bus_volume_db(std::string_view name, double db) {
    auto it = buses_.find(name);
    if (it == buses_.end() || it->second.volume_db == db) return;
    it->second.volume_db = db;
    buses_changed();
}

double AudioDevice::bus_volume_db(std::string_view name) const {
    auto it = buses_.find(name);
    return it == buses_.end() ? 0.0 : it->second.volume_db;
}

void AudioDevice::set_bus_mute(std::string_view name, bool mute) {
    auto it = buses_.find(name);
    if (it == buses_.end() || it->second.mute == mute) return;
    it->second.mute = mute;
    buses_changed();
}

bool AudioDevice::bus_muted(std::string_view name) const {
    auto it = buses_.find(name);
    return it != buses_.end() && it->second.mute;
}

// 50 becomes 0.5, about −6 dB; 0 mutes and stores −80 dB, since the logarithm of zero is not
// finite. The two setters notify separately, so one call can trigger buses_changed() twice.
void AudioDevice::set_bus_percent(std::string_view name, double percent) {
    const double value = std::clamp(percent / 100.0, 0.0, 1.0);
    set_bus_mute(name, value <= 0.0);
    set_bus_volume_db(name, 20.0 * std::log10(std::max(value, 0.0001)));
}

std::string AudioDevice::resolve_bus(std::string_view bus) const {
    return buses_.contains(bus) ? std::string(bus) : std::string(MASTER_BUS);
}

double AudioDevice::bus_gain(std::string_view bus) const {
    auto gain_of = [this](std::string_view name) {
        auto it = buses_.find(name);
        if (it == buses_.end()) return 1.0;
        return it->second.mute ? 0.0 : db_to_gain(it->second.volume_db);
    };
    std::string name = resolve_bus(bus);
    double gain = gain_of(name);
    // An unknown bus has already become Master here; multiplying again would apply Master's gain
    // twice.
    if (name != MASTER_BUS) gain *= gain_of(MASTER_BUS);
    return gain;
}

}  // namespace yw
