/*
 * Reads and edits SVG markup as plain text, searching for tags and attributes without building a
 * document tree. The local helpers locate the root tag, pick out quoted values and convert
 * lengths; IntrinsicSize builds on them, and Region uses its result to rewrite the root tag around
 * one rectangle. ApplyColorMap and IsClosed scan the text independently. Views returned by the
 * helpers point into the text they were given, which must outlive them.
 */
#include "engine/render/SvgText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace vb {

namespace {
bool IsHex(char c) {
    // The cast matters: a negative char, as in UTF-8 text, is undefined behaviour for the ctype
    // functions.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The value of attribute `name` in the tag text, if present (the name must start a word, so
// "width" does not match "stroke-width").
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        size_t after = pos + name.size();
        bool starts = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        size_t eq = after;
        while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq]))) ++eq;
        if (starts && eq < tag.size() && tag[eq] == '=') {
            size_t q = eq + 1;
            while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q]))) ++q;
            if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
                // The value ends at the same kind of quote that opened it, so the other kind may
                // appear inside.
                size_t end = tag.find(tag[q], q + 1);
                if (end != std::string_view::npos) return tag.substr(q + 1, end - q - 1);
            }
        }
        pos = after;
    }
    return std::nullopt;
}

// A length in pixels, or 0 for anything unusable (percentages, em, junk).
float Length(std::string_view text) {
    // strtof needs a terminated string, which a view into the markup is not.
    std::string value(text);
    char* end = nullptr;
    float number = std::strtof(value.c_str(), &end);
    std::string unit = Lower(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
    // Stays 0 for an unknown unit, which makes the product 0: "12pt" gives 12 * 96 / 72 = 16,
    // while "50%" gives 0.
    float perUnit = 0;
    if (unit.empty() || unit == "px") perUnit = 1;
    if (unit == "pt") perUnit = 96.0f / 72.0f;
    if (unit == "pc") perUnit = 16;
    if (unit == "mm") perUnit = 96.0f / 25.4f;
    if (unit == "cm") perUnit = 96.0f / 2.54f;
    if (unit == "in") perUnit = 96;
    return end == value.c_str() ? 0 : number * perUnit;
}

// Where the root <svg ...> tag lies: from "<svg" up to its '>'.
std::optional<std::pair<size_t, size_t>> RootTag(std::string_view svg) {
    size_t start = svg.find("<svg");
    // Skips longer names that merely begin with "<svg"; the real tag is followed by whitespace or
    // '>'.
    while (start != std::string_view::npos && start + 4 < svg.size() &&
           !std::isspace(static_cast<unsigned char>(svg[start + 4])) && svg[start + 4] != '>') {
        start = svg.find("<svg", start + 4);
    }
    if (start == std::string_view::npos) return std::nullopt;
    size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    return std::make_pair(start, end);
}

// The four numbers of a viewBox value, if it has them.
std::optional<std::array<float, 4>> ViewBox(std::string_view value) {
    std::string text(value);
    for (char& c : text) {
        if (c == ',') c = ' ';
    }
    const char* p = text.c_str();
    std::array<float, 4> numbers{};
    for (float& n : numbers) {
        char* next = nullptr;
        n = std::strtof(p, &next);
        // strtof did not move, so fewer than four numbers were there.
        if (next == p) return std::nullopt;
        p = next;
    }
    return numbers;
}

// The tag without attribute `name` (name, '=', quoted value), if it has one.
std::string WithoutAttribute(std::string tag, std::string_view name) {
    std::optional<std::string_view> value = Attribute(tag, name);
    if (!value) return tag;
    // The view points into this local copy of the tag, so the difference is an index; it must be
    // taken before erase shifts the text.
    size_t valueAt = static_cast<size_t>(value->data() - tag.data());
    size_t from = tag.rfind(name, valueAt);
    while (from > 0 && std::isspace(static_cast<unsigned char>(tag[from - 1]))) --from;
    // The + 1 takes the closing quote too. The whitespace before the name has been included, so '
    // width="24"' vanishes completely.
    tag.erase(from, valueAt + value->size() + 1 - from);
    return tag;
}
}  // namespace

bool SvgText::IsHexColor(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return false;
    for (size_t i = 1; i < 7; ++i) {
        if (!IsHex(text[i])) return false;
    }
    return true;
}

std::string SvgText::ApplyColorMap(std::string_view svg, const SvgColorMap& colors) {
    if (colors.empty()) return std::string(svg);
    SvgColorMap lookup;
    // Keys are lowered to match colours in either case. Keys that differ only in case collapse
    // into one, and the later one visited wins.
    for (const auto& [from, to] : colors) lookup[Lower(from)] = to;
    std::string out;
    out.reserve(svg.size());
    size_t i = 0;
    while (i < svg.size()) {
        // Exactly six hex digits: a following letter or digit, as in "#ff000080", means a longer
        // token that must stay whole.
        bool candidate =
            svg[i] == '#' && IsHexColor(svg.substr(i, 7)) &&
            (i + 7 >= svg.size() || !std::isalnum(static_cast<unsigned char>(svg[i + 7])));
        // An id can look like a colour. "url(#abcdef)" and 'href="#abcdef"' point at elements, and
        // replacing them would break the link.
        bool reference =
            i > 0 && (svg[i - 1] == '(' || (i >= 6 && Lower(svg.substr(i - 6, 5)) == "href="));
        if (candidate && !reference) {
            auto found = lookup.find(Lower(svg.substr(i, 7)));
            if (found != lookup.end()) {
                out += found->second;
                // Jumps past the original colour without scanning the replacement, so a map may
                // swap two colours.
                i += 7;
                continue;
            }
        }
        out += svg[i];
        ++i;
    }
    return out;
}

std::optional<Vector2> SvgText::IntrinsicSize(std::string_view svg) {
    auto root = RootTag(svg);
    if (!root) return std::nullopt;
    std::string_view tag = svg.substr(root->first, root->second - root->first);

    auto width = Attribute(tag, "width");
    auto height = Attribute(tag, "height");
    if (width && height) {
        Vector2 size(Length(*width), Length(*height));
        // Percentages and other unusable lengths come back as 0 and fall through to the viewBox:
        // width and height of "100%" with viewBox "0 0 24 48" give 24 x 48.
        if (size.x > 0 && size.y > 0) return size;
    }
    if (auto viewBox = Attribute(tag, "viewBox")) {
        auto numbers = ViewBox(*viewBox);
        if (numbers && (*numbers)[2] > 0 && (*numbers)[3] > 0)
            return Vector2((*numbers)[2], (*numbers)[3]);
    }
    return std::nullopt;
}

std::optional<std::string> SvgText::Region(std::string_view svg, int wholeWidth, int wholeHeight,
                                           PixelRect part) {
    auto root = RootTag(svg);
    std::optional<Vector2> size = IntrinsicSize(svg);
    // The sizes must be positive because the scales below divide by them and the part is divided
    // by those scales.
    if (!root || !size || wholeWidth <= 0 || wholeHeight <= 0 || part.w <= 0 || part.h <= 0)
        return std::nullopt;
    std::string tag(svg.substr(root->first, root->second - root->first));
    // Without a usable viewBox, drawing units are pixels counted from the top left corner.
    std::array<float, 4> box = {0, 0, size->x, size->y};
    if (auto value = Attribute(tag, "viewBox")) {
        auto numbers = ViewBox(*value);
        if (numbers && (*numbers)[2] > 0 && (*numbers)[3] > 0) box = *numbers;
    }
    // The rasteriser fits the drawing into the pixels keeping its shape (the smaller scale),
    // and the drawing fits its viewBox the same way: pixels per viewBox unit.
    double fit = std::min(wholeWidth / static_cast<double>(size->x),
                          wholeHeight / static_cast<double>(size->y));
    // A 100 x 100 drawing with viewBox "0 0 50 50" rasterised at 400 x 400 has fit = 4 and perUnit
    // = 4 * 2 = 8. A part at x = 80, 200 wide, then shows 25 units from x = 10.
    double perUnit = fit * std::min(size->x / static_cast<double>(box[2]),
                                    size->y / static_cast<double>(box[3]));
    // The old attributes must go first, since XML forbids the same attribute twice in a tag.
    for (const char* name : {"width", "height", "viewBox"}) tag = WithoutAttribute(tag, name);
    // Large enough: 33 fixed characters, at most 11 for each integer and 16 for each %.9g make
    // 119.
    char attributes[160];
    std::snprintf(attributes, sizeof attributes,
                  R"( width="%d" height="%d" viewBox="%.9g %.9g %.9g %.9g")", part.w, part.h,
                  box[0] + part.x / perUnit, box[1] + part.y / perUnit, part.w / perUnit,
                  part.h / perUnit);
    std::string out(svg.substr(0, root->first));
    out += tag;
    out += attributes;
    // Starts at the root tag's own '>', which closes the rebuilt tag.
    out += svg.substr(root->second);
    return out;
}

// Tells whether the text ends with the closing svg tag, ignoring trailing whitespace; text cut off
// midway fails.
bool SvgText::IsClosed(std::string_view svg) {
    size_t end = svg.find_last_not_of(" \t\r\n");
    if (end == std::string_view::npos) return false;
    std::string_view body = svg.substr(0, end + 1);
    if (!body.ends_with('>')) return false;
    size_t open = body.rfind("</");
    if (open == std::string_view::npos) return false;
    // Drops "</" and the final '>'. The body ends in '>' after "</", so the length cannot go below
    // zero.
    std::string_view tag = body.substr(open + 2, body.size() - open - 3);
    while (!tag.empty() && std::isspace(static_cast<unsigned char>(tag.back())))
        tag.remove_suffix(1);
    return tag == "svg";
}

}  // namespace vb
