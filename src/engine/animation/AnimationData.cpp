/*
 * Reads clips and bones from XML into AnimationData and samples the tracks during play. Parse
 * walks the root's children and sends each to ReadClip or ReadBone, which take their attributes
 * through a Reader and add to the parser's data. Links between clips and the draw order are
 * settled last, once everything has been read. Malformed input ends in a LayoutError that carries
 * the element's place. Loading and validation share this path, but validation looks up no sprites.
 */
#include "engine/animation/AnimationData.h"

#include "base/Text.h"
#include "engine/asset/Assets.h"
#include "engine/layout/LayoutElement.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// ReadTracks tries every name in this table on an element, so one element can yield several
// tracks, in this order.
constexpr std::pair<std::string_view, Channel> kChannels[] = {{"x", Channel::X},          {"y", Channel::Y},
                                                              {"rot", Channel::Rotation}, {"scale", Channel::Scale},
                                                              {"sx", Channel::ScaleX},    {"sy", Channel::ScaleY},
                                                              {"alpha", Channel::Alpha},  {"flash", Channel::Flash},
                                                              {"burn", Channel::Burn},    {"clip", Channel::ClipRight},
                                                              {"sprite", Channel::Sprite}};

/// Takes attributes off one element, so that whatever is left at the end can be reported.
class Reader {
public:
    // Copies the attributes, since taking them changes the list, and leaves the children out: the
    // caller walks those on the original element.
    explicit Reader(const LayoutElement& element) : m_element{element.tag, element.where, element.attributes, {}} {}

    [[noreturn]] void Fail(const std::string& message) const { throw LayoutError(m_element.where, message); }

    std::string Text(std::string_view name) { return m_element.Take(name); }
    // A missing attribute reads as false, and so does any word other than "true".
    bool Flag(std::string_view name) { return Text(name) == "true"; }
    float ToNumber(const std::string& word) const {
        const std::optional<float> number = base::ParseFloat(word);
        if (!number || !std::isfinite(*number)) Fail("\"" + word + "\" is not a number");
        return *number;
    }
    /// One number stands for both.
    base::Vec2 Pair(std::string_view name, base::Vec2 fallback) {
        // "2" gives (2, 2) and "3 4" gives (3, 4). The fallback is used when the attribute is
        // absent or blank.
        const std::vector<std::string> words = base::Tokens(Text(name));
        return words.empty() ? fallback : base::Vec2(ToNumber(words.front()), ToNumber(words.back()));
    }
    float Number(std::string_view name) { return Pair(name, {0, 0}).x; }
    // Call it after the last read: an attribute not yet taken by then counts as unknown, which is
    // how a misspelt name is caught.
    void Finish() const {
        if (!m_element.attributes.empty()) Fail("unknown attribute \"" + m_element.attributes.front().name + "\"");
    }

private:
    LayoutElement m_element;
};

// Collects the result of one Parse. It holds findSprite by reference, so the function must outlive
// it.
struct Parser {
    // None where sprites are not looked for.
    SpritePtr SpriteNamed(const Reader& reader, const std::string& name) const {
        if (name.empty() || !findSprite) return nullptr;
        SpritePtr sprite = findSprite(name);
        if (!sprite) reader.Fail("no sprite \"" + name + "\"");
        return sprite;
    }

    // Adds a bone before its children, which keeps a parent's index below theirs. If A holds B and
    // D, and B holds C, the list is A, B, C, D with the parents -1, 0, 1, 0.
    void ReadBone(const LayoutElement& element, int parent) {
        Reader reader(element);
        if (element.tag != "Bone") reader.Fail("unexpected <" + element.tag + ">");
        const std::string colorText = reader.Text("color");
        const std::optional<base::Color> color = colorText.empty() ? base::kWhite : base::Color::Parse(colorText);
        if (!color) reader.Fail("\"" + colorText + "\" is not a colour");
        Bone bone{.name = reader.Text("name"),
                  .parent = parent,
                  .sprite = SpriteNamed(reader, reader.Text("sprite")),
                  .position = reader.Pair("pos", {0, 0}),
                  .size = reader.Pair("size", {0, 0}),
                  .scale = reader.Pair("scale", {1, 1}),
                  .rotation = reader.Number("rot"),
                  .color = *color,
                  .order = base::ToInt(reader.Number("order")),
                  .additive = reader.Flag("additive")};
        // Read after the sprite because the sprite supplies the default; a bone without one falls
        // back to its centre.
        bone.pivot = reader.Pair("pivot", bone.sprite ? bone.sprite->Pivot() : bone.pivot);
        reader.Finish();
        const int index = static_cast<int>(data.bones.size());
        data.bones.push_back(std::move(bone));
        for (const LayoutElement& child : element.children)
            ReadBone(child, index);
    }

    // Needs clip.length to be set already, as it places and checks the keys.
    void ReadTracks(Reader& reader, AnimationClip& clip) const {
        const std::string target = reader.Text("target");
        const bool smooth = !reader.Flag("linear");
        for (const auto& [name, channel] : kChannels) {
            const std::vector<std::string> words = base::Tokens(reader.Text(name));
            // A channel that is not mentioned gets no track, so a stored track has at least one
            // key. KeyAt and ValueAt rely on that.
            if (words.empty()) continue;
            AnimationTrack track{target, channel, smooth, {}};
            for (const std::string& word : words) {
                const std::vector<std::string> halves = base::Split(word, ':');
                // Keys without times are spread over the clip; pictures each get an equal share of it.
                const auto spans = std::max<std::size_t>(1, words.size() - (channel == Channel::Sprite ? 0 : 1));
                // "0.5:3" is the value 3 at 0.5 s. Without times, three values in a clip of 2 s
                // fall at 0, 1 and 2, while three pictures in a clip of 3 s start at 0, 1 and 2
                // and the last stays until the end. A single value falls at 0.
                AnimationTrack::Key key{halves.size() > 1 ? reader.ToNumber(halves.front())
                                                          : clip.length * float(track.keys.size()) / float(spans)};
                if (!(key.time >= 0 && key.time <= clip.length))
                    reader.Fail(fmt::format("a key at {} s, outside its clip of {} s", key.time, clip.length));
                if (channel == Channel::Sprite)
                    key.sprite = SpriteNamed(reader, halves.back());
                else
                    key.value = reader.ToNumber(halves.back());
                // Equal times are allowed and make a jump: with "0:0 1:0 1:5" the value is 0 until
                // 1 s and 5 from then on.
                if (!track.keys.empty() && key.time < track.keys.back().time) reader.Fail("keys out of order");
                track.keys.push_back(std::move(key));
            }
            clip.tracks.push_back(std::move(track));
        }
    }

    void ReadClip(const LayoutElement& element) {
        Reader reader(element);
        AnimationClip clip{reader.Text("name"), reader.Number("length"), reader.Flag("loop"), reader.Flag("trigger"),
                           reader.Text("next")};
        // Also catches a clip without the attribute, whose length reads as 0.
        if (clip.length < 0.01f) reader.Fail("a clip needs a length");
        if (clip.length > AnimationData::kLongestClip)
            reader.Fail(fmt::format("a clip of {} s, longer than the {} that a clip may last", clip.length,
                                    AnimationData::kLongestClip));
        // The clip element may carry channels itself, which saves a Track element for a simple
        // effect.
        ReadTracks(reader, clip);
        reader.Finish();
        for (const LayoutElement& child : element.children) {
            Reader part(child);
            if (child.tag == "Event") {
                clip.events.push_back({part.Number("time"), part.Text("name")});
                if (const float time = clip.events.back().time; !(time >= 0 && time <= clip.length))
                    part.Fail(fmt::format("an event at {} s, outside its clip of {} s", time, clip.length));
            } else if (child.tag == "Track")
                ReadTracks(part, clip);
            else
                part.Fail("unexpected <" + child.tag + ">");
            part.Finish();
        }
        // Events may be written in any order; those at the same time keep the order of the file.
        std::ranges::stable_sort(clip.events, {}, &AnimationClip::Event::time);
        data.clips.push_back(std::move(clip));
    }

    const std::function<SpritePtr(const std::string&)>& findSprite;
    AnimationData data;
};

} // namespace

// Gives the last key at or before the time, or the first key if the time is earlier than all of
// them. With keys at 0, 1 and 2, both 1 and 1.5 give the key at 1. The keys must be sorted and not
// empty.
const AnimationTrack::Key& AnimationTrack::KeyAt(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return after == keys.begin() ? keys.front() : after[-1];
}

float AnimationTrack::ValueAt(float time) const {
    const Key& from = KeyAt(time);
    // Past the last key its value holds. The comparison is by address, as the next line steps to
    // the neighbour in the vector.
    if (&from == &keys.back()) return from.value;
    const Key& to = (&from)[1];
    const float t = base::InverseLerp(from.time, to.time, time);
    // The smooth curve starts and ends at rest: from 10 to 20, a quarter of the way gives 11.5625
    // where the linear one gives 12.5.
    return base::Lerp(from.value, to.value, smooth ? t * t * (3 - 2 * t) : t);
}

AnimationData AnimationData::Parse(std::string_view xml, std::string_view fileName,
                                   const std::function<SpritePtr(const std::string&)>& findSprite) {
    Parser parser{findSprite, {}};
    const LayoutElement root = LayoutElement::Parse(xml, fileName);
    for (const LayoutElement& element : root.children) {
        // Whatever is not a Clip goes to ReadBone, which rejects tags other than Bone.
        if (element.tag == "Clip")
            parser.ReadClip(element);
        else
            parser.ReadBone(element, -1);
    }
    AnimationData& data = parser.data;
    // Checked after all clips are read, so a clip may name one that comes later in the file.
    for (const AnimationClip& clip : data.clips)
        if (!clip.next.empty() && clip.next != "*" && !data.FindClip(clip.next))
            throw LayoutError(root.where, "no clip \"" + clip.next + "\" to follow \"" + clip.name + "\"");
    data.drawOrder.resize(data.bones.size());
    std::iota(data.drawOrder.begin(), data.drawOrder.end(), 0);
    // Sorts indices and leaves the bones in place, since parents are stored as indices. The orders
    // 1, 0, 0 give 1, 2, 0: bones of equal order stay in file order.
    std::ranges::stable_sort(data.drawOrder, {}, [&](int bone) { return data.bones[bone].order; });
    // The name is a reference to the parser's member, so without the move the whole result would
    // be copied.
    return std::move(data);
}

void AnimationData::Validate(std::string_view xml, std::string_view fileName) {
    Parse(xml, fileName, {});
}

// The pointer leads into the clips vector and holds as long as that is neither changed nor
// destroyed. Of two clips with one name, the first is found.
const AnimationClip* AnimationData::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

int AnimationData::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    // An empty name finds nothing, even though bones without a name exist and would compare equal
    // to it.
    return name.empty() || found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

void RegisterAnimationAssets() {
    const Assets::Loader load = [](const std::string& path, const std::string& bytes) -> Asset {
        return std::make_shared<AnimationData>(AnimationData::Parse(bytes, path, &Sprites::Get));
    };
    Assets::AddLoader(".asset", load, "/Spine/");
    Assets::AddLoader(".controller", load);
    Assets::AddLoader(".anim", load);
}

} // namespace engine
