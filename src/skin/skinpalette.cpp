/*
 * Builds one palette from a fixed table of colours per role and hands it to the widgets that sit
 * on the skin's pictures. SkinPalette walks the table and sets each role in all three colour
 * groups. Active and Inactive share the normal colour, so a window that loses focus keeps its
 * look, and Disabled takes the table's second column. ApplySkinPalette builds the palette on its
 * first call and gives that same palette to every later surface.
 */
#include "skin/skinpalette.h"

#include <QWidget>

#include <iterator>

namespace {

// One row per colour role: the colour for the Active and Inactive groups, then the one for
// Disabled.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb normal;
    QRgb disabled;
};

// Ink #1B2A3D and the body, card and band colours of the pictures. Disabled text is greyer but
// still 4.5:1 on the white fields: a disabled address is still read.
constexpr RoleColours kRoles[] = {
    {QPalette::WindowText, 0x1B2A3D, 0x5E6E82},    {QPalette::Button, 0xE7ECF3, 0xE7ECF3},
    {QPalette::Light, 0xFFFFFF, 0xFFFFFF},         {QPalette::Midlight, 0xEEF2F7, 0xEEF2F7},
    {QPalette::Dark, 0x9AA6B4, 0x9AA6B4},          {QPalette::Mid, 0xB4C2D3, 0xB4C2D3},
    {QPalette::Text, 0x1B2A3D, 0x5E6E82},          {QPalette::BrightText, 0xFFFFFF, 0xFFFFFF},
    {QPalette::ButtonText, 0x1B2A3D, 0x5E6E82},    {QPalette::Base, 0xFFFFFF, 0xF4F7FB},
    {QPalette::Window, 0xF4F7FB, 0xF4F7FB},        {QPalette::Shadow, 0x4C5E75, 0x4C5E75},
    {QPalette::Highlight, 0x1677D2, 0xB4C2D3},     {QPalette::HighlightedText, 0xFFFFFF, 0xFFFFFF},
    {QPalette::Link, 0x1677D2, 0x7D8DA1},          {QPalette::LinkVisited, 0x1264B0, 0x7D8DA1},
    {QPalette::AlternateBase, 0xF4F7FB, 0xF4F7FB}, {QPalette::ToolTipBase, 0xFFFFFF, 0xFFFFFF},
    {QPalette::ToolTipText, 0x1B2A3D, 0x1B2A3D},   {QPalette::PlaceholderText, 0x6B7B8F, 0x9AA6B4},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    {QPalette::Accent, 0x1677D2, 0xB4C2D3},
#endif
};
// Ties the table's length to Qt's count of roles, so a Qt version with a role more or less stops
// the build until the table matches.
static_assert(std::size(kRoles) == QPalette::NColorRoles - 1, "every role but NoRole");

} // namespace

QPalette SkinPalette() {
    QPalette palette;
    for (const RoleColours& colours : kRoles) {
        palette.setColor(QPalette::Active, colours.role, QColor::fromRgb(colours.normal));
        palette.setColor(QPalette::Inactive, colours.role, QColor::fromRgb(colours.normal));
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgb(colours.disabled));
    }
    return palette;
}

void ApplySkinPalette(QWidget* surface) {
    // Built on the first call and kept for the process, so every surface gets the same palette.
    static const QPalette skin = SkinPalette();
    surface->setPalette(skin);
}
