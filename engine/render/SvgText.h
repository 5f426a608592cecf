#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Vector2.h"
#include "engine/render/PixelRect.h"

namespace vb {

// Colour replacements for an SVG: "#rrggbb" (any case) to "#rrggbb".
using SvgColorMap = std::unordered_map<std::string, std::string>;

// Text work on SVG documents before they are rasterised: recolouring and the drawing's own
// size. Stateless helpers used by ImageLoader.
class SvgText {
public:
    // "#" and six hex digits, nothing else.
    static bool IsHexColor(std::string_view text);

    // Replaces every "#rrggbb" colour that the map names (case-insensitive); "#id" references
    // (url(#...), href="#...") and longer hex runs are left alone.
    static std::string ApplyColorMap(std::string_view svg, const SvgColorMap& colors);

    // The size in pixels the root <svg> declares: width and height (px, pt, pc, mm, cm, in,
    // at 96 per inch) or else the viewBox. Empty when neither gives a positive size.
    static std::optional<Vector2> IntrinsicSize(std::string_view svg);

    // True when the root element is closed: "</svg>" ends the document (blanks aside). A file
    // cut short on the way never is.
    static bool IsClosed(std::string_view svg);

    // The drawing with its root's size and viewBox narrowed so that rasterising it at
    // `part.w` x `part.h` gives the pixels `part` of the whole drawing rasterised at
    // `wholeWidth` x `wholeHeight` (the part may reach past the edges). Empty when the root
    // declares no usable size.
    static std::optional<std::string> Region(std::string_view svg, int wholeWidth, int wholeHeight,
                                             PixelRect part);
};

}  // namespace vb
