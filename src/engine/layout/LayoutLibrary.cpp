/*
 * Rewrites a layout's XML into a tree that needs no theme and no other file. Theme definitions are
 * learned up front, while other files stay as text until an Include names them. Each call of
 * Expand has an Expansion of its own, which learns the file's definitions and then works from the
 * root down: styles first, then the include or defined tag, then the children. What replaces an
 * element goes through the same steps again, so attributes win in this order: the use, its styles,
 * the body, the body's styles.
 */
#include "engine/layout/LayoutLibrary.h"

#include "base/Files.h"

#include <algorithm>
#include <fmt/core.h>
#include <functional>
#include <utility>

namespace engine {
namespace {

// Every include, defined tag and style counts as a level, so the expanded tree is never deeper than a file may be.
constexpr int kMaxDepth = LayoutElement::kMaxDepth;
constexpr const char* kDefaultLabels = "light";

using Parameters = std::map<std::string, std::string>;

bool IsNode(const LayoutElement& element) {
    return element.tag != "Set" && element.tag != "With" && element.tag != "Add";
}

void Overlay(LayoutElement& under, const LayoutElement& over) {
    for (const auto& [name, value] : over.attributes)
        under.Set(name, value);
}

// The element's value wins where both have one. The defaults come by value because they are
// overwritten here, and FillSlot needs the same slot for its next node.
void Underlay(LayoutElement& element, LayoutElement defaults) {
    Overlay(defaults, element);
    element.attributes = std::move(defaults.attributes);
}

// Only the names of parameters are replaced, so format marks such as {0} pass through.
std::string Substitute(std::string_view text, const Parameters& parameters) {
    std::string result;
    for (size_t at = 0; at < text.size(); ++at) {
        // An unknown name copies just the brace, and the scan goes on behind it. With b = 5,
        // '{a{b}}' first looks up 'a{b' without success and still ends as '{a5}'.
        const size_t close = text[at] == '{' ? text.find('}', at) : std::string_view::npos;
        const auto found = close == std::string_view::npos
                               ? parameters.end()
                               : parameters.find(std::string(text.substr(at + 1, close - at - 1)));
        if (found == parameters.end())
            result += text[at];
        else {
            result += found->second;
            at = close;
        }
    }
    return result;
}

bool AnyGiven(const std::string& names, const Parameters& parameters) {
    return std::ranges::any_of(SplitWords(names), [&](const std::string& name) {
        return parameters.contains(name) && !parameters.at(name).empty();
    });
}

// Fills in one element of a definition's body. Its faults are reported where the tag was used.
void FillIn(LayoutElement& element, const Parameters& parameters, const std::string& where) {
    element.where = where;
    // An attribute that substitution leaves empty is dropped, so that a style can still supply it.
    // One that was written empty stays.
    std::erase_if(element.attributes, [&](LayoutElement::Attribute& attribute) {
        const bool wasEmpty = attribute.value.empty();
        attribute.value = Substitute(attribute.value, parameters);
        return attribute.value.empty() && !wasEmpty;
    });
    // This runs before the children are filled in, so 'if' and 'unless' are read as plain
    // parameter names.
    std::erase_if(element.children, [&](LayoutElement& child) {
        const bool wanted = !child.Find("if") || AnyGiven(child.Take("if"), parameters);
        return !wanted || AnyGiven(child.Take("unless"), parameters);
    });
    for (LayoutElement& child : element.children)
        FillIn(child, parameters, where);
}

// Puts `nodes` in the place of the <Slot/> under `parent`, whose attributes are their defaults.
bool FillSlot(LayoutElement& parent, std::vector<LayoutElement>& nodes) {
    // Goes depth first and fills one slot. A second one stays in the tree, where Expand rejects
    // it.
    for (auto child = parent.children.begin(); child != parent.children.end(); ++child) {
        if (child->tag == "Slot") {
            for (LayoutElement& node : nodes)
                Underlay(node, *child);
            parent.children.insert(parent.children.erase(child), nodes.begin(), nodes.end());
            return true;
        }
        if (FillSlot(*child, nodes)) return true;
    }
    return false;
}

// Each step of the path is looked for at any depth below the one before, the shallowest first.
LayoutElement* FindByPath(LayoutElement& root, std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<LayoutElement*> queue{&root};
    // The first match is final: for 'Row/Icon', a shallow Row without an Icon gives null, even if
    // a later Row has one.
    for (size_t next = 0; next < queue.size(); ++next) {
        for (LayoutElement& child : queue[next]->children) {
            if (child.tag == "Node" && child.NodeName() == path.substr(0, slash))
                return slash == std::string_view::npos ? &child : FindByPath(child, path.substr(slash + 1));
            queue.push_back(&child);
        }
    }
    return nullptr;
}

} // namespace

class LayoutLibrary::Expansion {
public:
    explicit Expansion(const LayoutLibrary& library) : m_library(library) {}

    // Included files come through here too, so their definitions also serve what is expanded after
    // them.
    LayoutElement Read(std::string_view xml, std::string_view fileName) {
        LayoutElement root = LayoutElement::Parse(xml, fileName);
        m_local.Learn(root);
        return root;
    }

    LayoutElement Expand(LayoutElement element, std::string labels, int depth) {
        if (depth > kMaxDepth)
            throw LayoutError(element.where, fmt::format("<{}> contains itself, or is nested deeper than the {} levels "
                                                         "that a layout may have",
                                                         element.tag, kMaxDepth));
        // Learn, FillSlot and the loop below take these tags out where they are allowed, so one
        // that arrives here is misplaced, such as a Define below a file's top level.
        if (element.tag == "Define" || element.tag == "Style" || element.tag == "Slot" || element.tag == "Set")
            throw LayoutError(element.where, "<" + element.tag + "> does not belong here");
        if (!IsNode(element)) return Counted(std::move(element));

        // Has to come before the replacement: a style can then supply a tag's parameters, and its
        // values win over the body's.
        ApplyStyles(element, depth);
        // Included takes 'src' out of the element before Merge reads it. This relies on Merge
        // taking the use by reference, as the order in which arguments are evaluated is not fixed.
        if (element.tag == "Include") return Expand(Merge(Included(element), element), labels, depth + 1);
        if (const LayoutElement* definition = Find(&Vocabulary::tags, element.tag))
            return Expand(Merge(Defined(*definition, element, labels), element), labels, depth + 1);

        // Any other tag is taken as a class: HelpForm becomes a Node with class HelpForm, unless
        // it already has a 'class'.
        if (element.tag != "Node") {
            Underlay(element, {"", "", {{"class", element.tag}}, {}});
            element.tag = "Node";
        }
        if (element.Find("labels")) labels = element.Take("labels");
        // A Set sees the siblings before it, already expanded, so it has to follow the node that
        // it changes.
        for (LayoutElement& child : std::exchange(element.children, {})) {
            if (child.tag == "Set")
                Override(element, std::move(child), labels, depth);
            else
                element.children.push_back(Expand(std::move(child), labels, depth + 1));
        }
        return Counted(std::move(element));
    }

private:
    // Each element of the result, so that a few lines of defined tags that use each other many times over expand to
    // no more than a layout may have.
    LayoutElement Counted(LayoutElement element) {
        // The depth limit does not bound the size: ten tags that each use the next one twice give
        // 2^10 = 1024 elements at the bottom.
        if (++m_elements > LayoutElement::kMaxElements)
            throw LayoutError(element.where, fmt::format("expands to more than the {} elements that a layout may have",
                                                         LayoutElement::kMaxElements));
        return element;
    }

    // The local table comes first, so a file may redefine a tag or a style of the theme.
    const LayoutElement* Find(std::map<std::string, LayoutElement> Vocabulary::* table, const std::string& name) const {
        for (const Vocabulary* vocabulary : {&m_local, &m_library.m_theme})
            if (const auto found = (vocabulary->*table).find(name); found != (vocabulary->*table).end())
                return &found->second;
        return nullptr;
    }

    // For 'a b' the values of b win over those of a, and the element's own win over both. Styles
    // named by a style are resolved on a copy, so the table stays as learned.
    void ApplyStyles(LayoutElement& element, int depth) const {
        LayoutElement merged;
        for (const std::string& name : SplitWords(element.Take("style"))) {
            const LayoutElement* found = Find(&Vocabulary::styles, name);
            if (!found || depth > kMaxDepth)
                throw LayoutError(element.where, "the style '" + name + (found ? "' contains itself" : "' is unknown"));
            LayoutElement style = *found;
            ApplyStyles(style, depth + 1);
            Overlay(merged, style);
        }
        Underlay(element, std::move(merged));
    }

    LayoutElement Included(LayoutElement& use) {
        const std::string source = use.Take("src");
        const std::pair<const std::string, std::string>* match = nullptr;
        for (const auto& file : m_library.m_files) {
            // The added slashes make a match start at a folder boundary: 'Row' finds
            // layouts/common/Row.xml but not layouts/BigRow.xml. The loop goes on after a match to
            // catch a second one.
            if (!("/" + file.first).ends_with("/" + source + ".xml")) continue;
            if (match) throw LayoutError(use.where, "'" + source + "' could be " + match->first + " or " + file.first);
            match = &file;
        }
        if (!match) throw LayoutError(use.where, "there is no file '" + source + "' to include");
        LayoutElement root = Read(match->second, match->first);
        root.where = use.where;
        return root;
    }

    // The body of a definition with the parameters that `use` gives, which are taken out of it.
    static LayoutElement Defined(const LayoutElement& definition, LayoutElement& use, const std::string& labels) {
        Parameters parameters{{"labels", use.Find("labels") ? use.Get("labels") : labels}};
        // Declared parameters are taken out of the use, so Merge hands just its other attributes
        // to the body's root.
        for (const auto& [name, fallback] : definition.attributes)
            parameters[name] = use.Find(name) ? use.Take(name) : fallback;
        LayoutElement body = definition.children.front();
        FillIn(body, parameters, use.where);
        return body;
    }

    static LayoutElement Merge(LayoutElement body, const LayoutElement& use) {
        Overlay(body, use);
        std::vector<LayoutElement> nodes;
        // Nodes fill the slot, or follow the body's children if there is none. Set, With and Add
        // go last, so that a Set at the use can reach the body's nodes as well as the new ones.
        std::ranges::copy_if(use.children, std::back_inserter(nodes), IsNode);
        if (!FillSlot(body, nodes)) std::ranges::move(nodes, std::back_inserter(body.children));
        std::ranges::copy_if(use.children, std::back_inserter(body.children), std::not_fn(IsNode));
        return body;
    }

    // The target is already expanded, so the change wins over whatever its styles and definitions
    // gave it.
    void Override(LayoutElement& root, LayoutElement change, const std::string& labels, int depth) {
        const std::string path = change.Take("node");
        LayoutElement* target = FindByPath(root, path);
        if (!target) throw LayoutError(change.where, "there is no node '" + path + "' to set");
        ApplyStyles(change, depth);
        Overlay(*target, change);
        target->where = change.where;
        for (LayoutElement& child : change.children)
            target->children.push_back(Expand(std::move(child), labels, depth + 1));
    }

    const LayoutLibrary& m_library;
    Vocabulary m_local;
    int m_elements = 0;
};

void LayoutLibrary::Vocabulary::Learn(LayoutElement& parent) {
    for (LayoutElement& child : std::exchange(parent.children, {})) {
        const bool isStyle = child.tag == "Style";
        if (!isStyle && child.tag != "Define") {
            parent.children.push_back(std::move(child));
            continue;
        }
        if (!isStyle && child.children.size() != 1) throw LayoutError(child.where, "a <Define> holds one element");
        // One definition may have several names. They are taken out first, so the attributes left
        // on a Define are its parameters with their defaults.
        for (const std::string& name : SplitWords(child.Take(isStyle ? "name" : "tag"))) {
            // A file that is included twice brings the same definitions again.
            const LayoutElement& known = (isStyle ? styles : tags).emplace(name, child).first->second;
            // An existing entry is not replaced by emplace, so a differing position means a second
            // definition of the name.
            if (known.where != child.where)
                throw LayoutError(child.where, "'" + name + "' is already defined at " + known.where);
        }
    }
}

LayoutLibrary LayoutLibrary::FromFolder(const std::filesystem::path& contentFolder) {
    LayoutLibrary library;
    if (const auto theme = base::ReadFile(contentFolder / "theme.xml")) library.AddTheme(*theme, "theme.xml");
    for (const std::string_view folder : {"theme", "layouts", "entities"}) {
        std::error_code absent;
        // With the error code, a folder that does not exist gives an empty loop instead of an
        // exception.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(contentFolder / folder, absent)) {
            if (entry.path().extension() != ".xml") continue;
            const std::string name = entry.path().lexically_relative(contentFolder).generic_string();
            if (folder == "theme")
                library.AddTheme(base::ReadFile(entry.path()).value(), name);
            else
                library.AddFile(name, base::ReadFile(entry.path()).value());
        }
    }
    return library;
}

// Learn removes what belongs in a theme, so whatever is left is a fault.
void LayoutLibrary::AddTheme(std::string_view xml, std::string_view fileName) {
    LayoutElement root = LayoutElement::Parse(xml, fileName);
    m_theme.Learn(root);
    if (!root.children.empty())
        throw LayoutError(root.children.front().where, "a theme holds only <Style> and <Define>");
}

void LayoutLibrary::AddFile(std::string fileName, std::string xml) {
    m_files[std::move(fileName)] = std::move(xml);
}

// A fresh Expansion keeps one file's definitions and element count from reaching the next.
LayoutElement LayoutLibrary::Expand(std::string_view xml, std::string_view fileName) const {
    Expansion expansion(*this);
    return expansion.Expand(expansion.Read(xml, fileName), kDefaultLabels, 0);
}

} // namespace engine
