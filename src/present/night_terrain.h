#pragma once
// The drawn ground. Solid tiles become one stone mass with moss along its outline and rounded
// outer corners; slim free-standing posts become a column; thin platforms and wood become
// beams whose wood shows its damage. Everything is prepared once per tile set into meshes and
// drawn from those meshes afterwards.

#include <string>
#include <vector>

#include "core/records.h"
#include "present/mesh.h"
#include "present/night_moss_contour.h"
#include "present/terrain_types.h"

namespace yw::present {

struct Fill {
    std::vector<Vec2> polygon;
    std::vector<Vec2> uv;  // 0..1 within the stone picture, one per point
};

// Everything drawn for one tile set, in drawing order.
struct PreparedGround {
    std::string key;
    std::vector<BoundaryEdge> edges;
    std::vector<Fill> fills;
    std::vector<Rect> posts;
    MossRibbon moss;
    Mesh stone;        // the fills, triangulated
    Mesh pillars;
    // Beams in tile order may mix pictures; each run of one picture is drawn in turn.
    std::vector<Mesh> beam_runs;
};

class NightTerrain {
public:
    static constexpr double CELL = 320.0;
    static constexpr double JOIN_DEPTH = 4.0;

    static bool solid(const Tile& t) { return t.hp == -1 && !t.thin; }
    static bool solid_at(Vec2 p, const std::vector<Tile>& tiles);
    static Rect view_rect(const Rect& bounds);
    static bool is_shore(const Tile& tile, const Rect& bounds, const std::vector<Tile>& tiles = {});
    static std::vector<Tile> visual_tiles(const std::vector<Tile>& tiles, const Rect& bounds,
                                          const Rect& viewport_world = {});
    static std::vector<Span> shore_spans(const std::vector<Tile>& tiles, double water_y);
    static std::vector<Span> exposed_spans(const Tile& tile, const std::vector<Tile>& neighbors,
                                           Side side);
    static std::vector<BoundaryEdge> boundaries(const std::vector<Tile>& tiles);
    static bool is_post(const Tile& tile, const std::vector<Tile>& tiles);
    // The column pieces of a post: (destination, source in the pillar picture, mirrored).
    struct PostPiece {
        Rect dest, source;
        bool mirrored = false;
    };
    static std::vector<PostPiece> post_pieces(const Rect& r, bool top_exposed, bool bottom_exposed);
    struct BeamPiece {
        Rect dest, source;  // dest in the beam's own horizontal layout; source in sheet pixels
        bool mirrored = false;
        double fracture = 0.0;
    };
    struct BeamLayout {
        bool vertical = false;
        const art::Picture* picture = nullptr;
        Rect drawn;  // world rectangle after joins and the thin-stone limit
        bool joined_start = false, joined_end = false;
        std::vector<BeamPiece> pieces;  // in the horizontal layout (x along, y across)
    };
    static BeamLayout beam_layout(const Tile& tile, const std::vector<Tile>& tiles);
    static double fracture(const Tile& tile);
    // Cuts a convex outline into 320-unit texture cells, mirrored in odd cells.
    static std::vector<Fill> cut_into_cells(const std::vector<Vec2>& outline);
    static std::string cache_key(const std::vector<Tile>& tiles);

    // Prepares (or reuses) the ground of a tile set.
    const PreparedGround& prepare(const std::vector<Tile>& tiles);
    int prepares = 0;  // how many times a tile set was actually prepared

private:
    PreparedGround ground_;
    bool has_ground_ = false;
};

}  // namespace yw::present
