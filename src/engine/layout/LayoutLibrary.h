// The theme and the files that layouts may include. It expands a layout into a tree that stands alone: only <Node>,
// <With> and <Add> elements with plain attributes. The pack tool does that once, so the client needs no library.
#pragma once

#include "engine/layout/LayoutElement.h"

#include <filesystem>
#include <map>

namespace engine {

class LayoutLibrary {
public:
    // Reads theme.xml and theme/*.xml, and notes every file under layouts/ and entities/ for <Include>.
    static LayoutLibrary FromFolder(const std::filesystem::path& contentFolder);

    // Takes in the <Style> and <Define> children of a <Theme>.
    void AddTheme(std::string_view xml, std::string_view fileName);
    void AddFile(std::string fileName, std::string xml);

    // Throws LayoutError at the first fault.
    LayoutElement Expand(std::string_view xml, std::string_view fileName) const;

private:
    class Expansion;

    // Styles and defined tags, of the theme or of one file.
    struct Vocabulary {
        // Removes the <Style> and <Define> children from `parent`.
        void Learn(LayoutElement& parent);

        std::map<std::string, LayoutElement> styles;
        std::map<std::string, LayoutElement> tags;
    };

    Vocabulary m_theme;
    std::map<std::string, std::string> m_files;
};

} // namespace engine
