// The one font face the screens' captions use, at the sizes their load steps set.
#pragma once

#include <QFont>

namespace quilterama {

// The designed face, "Arial"; fontconfig shows Liberation Sans where Arial is absent.
inline constexpr char kDesignFace[] = "Arial";

// The caption font at a size in points, bold as every caption of the designs is.
QFont CaptionFont(qreal points);

} // namespace quilterama
