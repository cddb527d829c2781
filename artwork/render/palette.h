#pragma once
#include <QColor>

// The one palette of the skin. Every picture takes its colours from here so that pages, dialogs and
// button faces stay in one family; the README lists the same values for people editing the art.
namespace palette {

inline const QColor kNavy{0x0b, 0x1f, 0x3a};       // header, title strips, bottom bar
inline const QColor kNavyLight{0x17, 0x3a, 0x66};  // header gradient end
inline const QColor kNavySoft{0x9f, 0xb7, 0xd6};   // text on navy
inline const QColor kAccent{0x16, 0x77, 0xd2};     // primary buttons, links, current step
inline const QColor kAccentHi{0x3b, 0x9a, 0xf5};   // highlighted primary faces
inline const QColor kAccentTint{0xe4, 0xf0, 0xfd}; // highlighted secondary faces, selection tints
inline const QColor kCyan{0x1f, 0xc2, 0xe6};       // accent line, radio waves
inline const QColor kInk{0x1b, 0x2a, 0x3d};        // main text
inline const QColor kInkSoft{0x4c, 0x5e, 0x75};    // secondary text
inline const QColor kInkMuted{0x5b, 0x6b,
                              0x80};         // hints: 4.5:1 or more on body, cards, tips and the button band
inline const QColor kBody{0xf4, 0xf7, 0xfb}; // page body
inline const QColor kCard{0xff, 0xff, 0xff}; // cards and dialogs
inline const QColor kLine{0xd5, 0xdd, 0xe8}; // borders, empty bars
inline const QColor kTrough{0xe3, 0xe9, 0xf0}; // empty meters
inline const QColor kFooter{0xe7, 0xec, 0xf3}; // button band
inline const QColor kSuccess{0x1f, 0xa2, 0x64};
inline const QColor kWarning{0xf0, 0xa2, 0x16};
inline const QColor kDanger{0xdc, 0x44, 0x4a};
inline const QColor kDisabledFill{0xdc, 0xe2, 0xe9};
inline const QColor kDisabledInk{0x9a, 0xa6, 0xb4};
inline const QColor kDevice{0x26, 0x33, 0x45}; // device bodies in the illustrations
inline const QColor kDeviceLight{0x3c, 0x4d, 0x63};
inline const QColor kMagenta{0xff, 0x00, 0xff}; // cut out of shaped buttons

} // namespace palette
