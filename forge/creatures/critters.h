#pragma once
// The pond's other creatures, each drawn in its own frame (y down, facing +x):
//   moonfin: its rig frame, origin mid physical bottom edge, the parts inside their rig rects;
//   box: its body rectangle (0, 0)–(70, 58) and its leg parts in their own upright frames;
//   snail: its frame, origin on the body axis, the foot's sole on y = 20.

#include <cairo.h>

#include "core/geometry.h"

namespace yw::forge {

// Moonfin parts. Each draws into the rig rectangle the rig stretches its picture over.
inline constexpr Rect MOONFIN_TAIL_RECT{-67, -30, 33, 14};
inline constexpr Rect MOONFIN_DORSAL_RECT{-25, -47, 26, 15};
inline constexpr Rect MOONFIN_WING_RECT{-36, -36, 26, 21};
inline constexpr Rect MOONFIN_LEG_RECT{-22, -14, 19, 14};
void moonfin_tail(cairo_t* cr);
void moonfin_dorsal(cairo_t* cr);
void moonfin_wing(cairo_t* cr);
void moonfin_leg(cairo_t* cr, bool far);
// The body with its face: mouth 0 closed … 1 wide open (teeth showing), blink 0 … 1.
void moonfin_body(cairo_t* cr, double mouth, double blink);
// The whole resting fish: tail, fin, body, a small side fin.
void moonfin_whole(cairo_t* cr);

// Box parts.
void box_body(cairo_t* cr);    // (0, 0)–(70, 58)
void box_cavity(cairo_t* cr);  // (0, 0)–(w, h) of the mouth, 3.5 : 1
void box_teeth(cairo_t* cr, bool upper, double w, double h);
void box_bone(cairo_t* cr, double w, double h, bool thigh);  // upright, (0, 0)–(w, h)
void box_foot(cairo_t* cr, double w, double h);              // lying, toe toward +x
void box_pin(cairo_t* cr, double size);

// The snail at crawl phase 0 … 1 (one cycle of its foot).
void snail(cairo_t* cr, double phase);

// The door's chase part: a chubby little foot, toes forward (+x), in (0, 0)–(24, 18).
void verb_foot(cairo_t* cr);
// The door's hop part: a coil between two plates, in (0, 0)–(32, 32).
void verb_spring(cairo_t* cr);

// Teeth for the bite part: a row, closed or opened, filling (0, 0)–(w, h).
void bite_teeth(cairo_t* cr, double w, double h, bool open);

}  // namespace yw::forge
