// An SVG file made self-contained: its parts spliced in, and the props it uses copied into it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "Geometry.h"

namespace assets {

/// Reads each file once, however many drawings refer to it. Safe to share between threads.
class SvgFiles {
public:
    struct File {
        pugi::xml_document document;
        std::map<std::string, pugi::xml_node, std::less<>> elementsById;
    };

    const File& get(const std::filesystem::path& path);

private:
    std::mutex mutex;
    std::map<std::filesystem::path, std::unique_ptr<File>> files;
};

/// A complaint about an element, which names the node that it belongs to.
std::runtime_error faultIn(pugi::xml_node element, const std::string& complaint);

class Drawing {
public:
    /// Throws on a file that cannot be read and on a reference that leads nowhere.
    Drawing(const std::filesystem::path& path, SvgFiles& files);

    pugi::xml_node root() const { return document.document_element(); }
    Box bounds() const { return viewBox; }
    std::string text() const;
    /// The same with another viewBox.
    std::string text(Box view) const;

private:
    void adopt(pugi::xml_node element, const std::filesystem::path& origin);
    void include(pugi::xml_node element, const std::filesystem::path& part);
    std::string resolve(pugi::xml_node user, std::string_view reference, const std::filesystem::path& origin);
    std::string localId(const std::filesystem::path& file, std::string_view id);
    void copyProps();

    SvgFiles& files;
    pugi::xml_document document;
    Box viewBox;
    std::map<std::filesystem::path, size_t> fileNumbers;
    std::set<std::filesystem::path> openParts;
    std::set<std::string> presentIds;
    std::vector<std::pair<std::filesystem::path, std::string>> wanted;
};

}  // namespace assets
