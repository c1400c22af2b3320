/*
 * Walks UTF-8 text from front to back and gives one StyledCharacter for each character or picture
 * it keeps, stamped with the look in force at that point. ReadText finds what may be a tag and
 * offers it to Reader::Apply, which changes the look, adds a character or refuses. After a refusal
 * the '<' is read as ordinary text and the scan goes on right behind it. Offsets refer to the
 * original text, tags included, so they can jump from one character to the next.
 */
#include "engine/text/RichText.h"

#include "base/Text.h"

#include <utf8.h>

namespace engine {
namespace {

// Counts the closing '>', so at most 63 bytes may stand between the brackets. It also bounds the
// search after a stray '<'.
constexpr std::size_t kLongestTag = 64;
constexpr char32_t kPictureCharacter = 0xFFFC;

std::string Unquoted(std::string_view value) {
    return base::Replace(base::Trim(value), "\"", "");
}

class Reader {
public:
    explicit Reader(float baseSize) : m_baseSize(baseSize) {}

    void Add(char32_t code, std::size_t offset, std::string sprite = {}) {
        const TextLook look{m_colors.back(), m_scales.back(), m_italic, m_underline};
        characters.push_back({code, offset, look, std::move(sprite)});
    }

    // False if it is no tag after all.
    bool Apply(std::string_view tag, std::size_t offset) {
        const std::size_t equals = tag.find('=');
        const std::string name = base::ToLower(tag.substr(0, equals));
        const std::string value = equals == std::string_view::npos ? "" : Unquoted(tag.substr(equals + 1));
        // The short form has the colour as its name, as in <#ff0000>, and is closed by </color>
        // too. A colour that does not parse pushes nothing, and the tag shows as text.
        if (name == "color" || name.starts_with('#')) {
            const std::optional<base::Color> color = base::Color::Parse(name == "color" ? value : name);
            if (color) m_colors.push_back(color);
            return color.has_value();
        }
        if (name == "size") return PushSize(value);
        // The name is whatever stands before '=', hence "sprite name" with its space. <sprite=12>
        // asks for emoji_12. With an empty value the tag falls through to the last branch and is
        // refused.
        if ((name == "sprite" || name == "sprite name") && !value.empty()) {
            Add(kPictureCharacter, offset, base::ParseInt(value) ? "emoji_" + value : value);
        } else if (name == "/color") {
            // The first entry stays, so a surplus closing tag is swallowed without effect.
            if (m_colors.size() > 1) m_colors.pop_back();
        } else if (name == "/size") {
            if (m_scales.size() > 1) m_scales.pop_back();
        } else if (name == "br") {
            Add('\n', offset);
        } else if (name == "i" || name == "/i") {
            // A flag and not a stack: one </i> ends any number of <i>.
            m_italic = name == "i";
        } else if (name == "u" || name == "/u") {
            m_underline = name == "u";
        } else {
            return name == "b" || name == "/b"; // The face is as bold as it gets.
        }
        return true;
    }

    std::vector<StyledCharacter> characters;

private:
    bool PushSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        const std::optional<float> number = base::ParseFloat(value.substr(0, value.size() - percent));
        if (!number) return false;
        const bool relative = value.starts_with('+') || value.starts_with('-');
        // With a base size of 20, "30" gives 1.5, "150%" gives 1.5, "+10" gives 10 / 20 + 1 = 1.5
        // and "-50%" gives 0.5. Nested sizes do not multiply, as each is measured against the
        // base.
        m_scales.push_back(base::Clamp(*number / (percent ? 100 : m_baseSize) + (relative ? 1.0f : 0.0f), 0.25f, 4));
        return true;
    }

    float m_baseSize;
    // Neither stack is ever empty, so Add can take back() unchecked. The first colour, none,
    // leaves the choice to whoever draws.
    std::vector<std::optional<base::Color>> m_colors{std::nullopt};
    std::vector<float> m_scales{1};
    bool m_italic = false;
    bool m_underline = false;
};

} // namespace

std::vector<StyledCharacter> ReadText(std::string_view text, bool markup, float baseSize) {
    Reader reader(baseSize);
    for (std::size_t offset = 0; offset < text.size();) {
        if (markup && text[offset] == '<') {
            const std::size_t length = text.substr(offset + 1, kLongestTag).find('>');
            if (length != std::string_view::npos && reader.Apply(text.substr(offset + 1, length), offset)) {
                // The two brackets come on top of the length: <b> has length 1 and takes 3 bytes.
                offset += length + 2;
                continue;
            }
        }
        auto next = text.begin() + static_cast<std::ptrdiff_t>(offset);
        char32_t code = 0xFFFD;
        try {
            code = utf8::next(next, text.end());
        } catch (const utf8::exception&) {
            // A malformed byte becomes U+FFFD and reading resumes at the next byte, so the loop
            // always moves on.
            ++next;
        }
        if (code == '\t') code = ' ';
        // Other control characters are dropped, a carriage return among them.
        if (code >= ' ' || code == '\n') reader.Add(code, offset);
        offset = static_cast<std::size_t>(next - text.begin());
    }
    return std::move(reader.characters);
}

} // namespace engine
