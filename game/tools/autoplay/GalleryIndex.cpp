/*
 * Gathers pictures in the order they are added and turns them into one HTML page beside the image
 * files. Html builds the whole page in memory, and Write stores it in the folder.
 */
#include "game/tools/autoplay/GalleryIndex.h"

#include "engine/storage/AtomicFile.h"

namespace vb {

namespace {
// Names come from object names: keep them plain text in the page.
std::string Escape(const std::string& text) {
    // Quotes are replaced as well as angle brackets and ampersands, because the result also goes
    // inside href, src and alt attributes.
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}
}  // namespace

void GalleryIndex::Add(const std::string& row, const std::string& name) {
    _shots.push_back({row, name});
}

std::string GalleryIndex::Html() const {
    std::string html =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Velvet Bloom: every "
        "step</title>\n<style>body{font-family:sans-serif;background:#faf4f8}"
        ".row{display:flex;flex-wrap:wrap;gap:8px}figure{margin:0;width:180px}"
        "img{width:180px;border:1px solid #ccc}figcaption{font-size:11px;word-break:break-all}"
        "</style></head><body>\n";
    std::string row;
    bool open = false;
    for (const Shot& shot : _shots) {
        // A heading starts whenever the row differs from the one before, so rows d0, d0, Lobby, d0
        // give three headings. The open flag makes the first picture start a row even if its row
        // name is empty.
        if (!open || shot.row != row) {
            if (open) html += "</div>\n";
            row = shot.row;
            html += "<h2>" + Escape(row) + "</h2>\n<div class=\"row\">\n";
            open = true;
        }
        const std::string name = Escape(shot.name);
        html += "<figure><a href=\"" + name + ".png\"><img src=\"" + name + ".png\" alt=\"" + name +
                "\"></a><figcaption>" + name + "</figcaption></figure>\n";
    }
    if (open) html += "</div>\n";
    return html + "</body></html>\n";
}

bool GalleryIndex::Write(const std::filesystem::path& folder) const {
    std::error_code error;
    // The error code keeps this call from throwing, and its value is not looked at: the result
    // comes from the file write alone.
    std::filesystem::create_directories(folder, error);
    return AtomicFile::Write(folder / "index.html", Html());
}

}  // namespace vb
