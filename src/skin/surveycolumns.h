#pragma once
#include <array>

// The survey page's list of networks and the column headings its artwork draws above it: one
// geometry for both, so that each heading sits over its column (skin-render reads it at build time).
namespace survey {

struct Box {
    int x, y, width, height;
};

inline constexpr Box kList{93, 334, 491, 125};
inline constexpr int kListFrame = 1; // the list's frame, inside kList, as the design draws it
inline constexpr int kColumnCount = 5;
// Network name, band, channel, signal, security. The name takes what the others leave.
inline constexpr std::array<int, kColumnCount> kFixedWidths{0, 58, 36, 73, 107};
// The name is left-aligned, this far into its column, like the list's own cells; the others centred.
inline constexpr int kNameInset = 4;

constexpr int ColumnWidth(int column) {
    if (column > 0)
        return kFixedWidths[column];
    int others = 0;
    for (int i = 1; i < kColumnCount; ++i)
        others += kFixedWidths[i];
    return kList.width - 2 * kListFrame - others;
}

// Left edge of a column in the page's coordinates.
constexpr int ColumnLeft(int column) {
    int x = kList.x + kListFrame;
    for (int i = 0; i < column; ++i)
        x += ColumnWidth(i);
    return x;
}

} // namespace survey
