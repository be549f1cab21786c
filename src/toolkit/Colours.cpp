// Design colour values to Qt colours.
#include "toolkit/Colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace quilterama {
namespace {

QPalette::ColorRole SystemRole(std::uint32_t index)
{
    switch (index) {
    case 1: // desktop
    case 5: // window background
        return QPalette::Base;
    case 2:
    case 13: // active caption, highlight
        return QPalette::Highlight;
    case 9:
    case 14: // caption text, highlighted text
        return QPalette::HighlightedText;
    case 8: // window text
        return QPalette::Text;
    case 15: // button face
    case 4: // menu
        return QPalette::Button;
    case 16: // button shadow
        return QPalette::Dark;
    case 18: // button text
        return QPalette::ButtonText;
    case 20: // button highlight
        return QPalette::Light;
    default:
        return QPalette::Window;
    }
}

} // namespace

QColor DesignColour(std::uint32_t value)
{
    if (value & 0x80000000u)
        return QGuiApplication::palette().color(SystemRole(value & 0xFFu));
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

} // namespace quilterama
