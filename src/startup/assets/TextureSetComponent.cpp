/*
 * Puts pictures from the resource component, the network or the device's store on displays,
 * sharing them through one pool. Each way in tries SetFromPool first, and a picture that has to be
 * fetched goes through SetLoaded, which registers it. Both lead to SetTexture, which tracks the
 * use so that the periodic check can return it. Web requests carry their setter in the user data
 * and come back through the two event handlers, while the awaited form resumes in its own
 * coroutine.
 */
#include "startup/assets/TextureSetComponent.h"

#include "base/Bytes.h"
#include "base/Log.h"
#include "engine/render/Bitmap.h"
#include "framework/event/EventComponent.h"
#include "framework/net/WebRequestComponent.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/AwaitableExtensions.h"

namespace startup {
namespace {

// Its type also marks a web request as this component's, for the handlers hear of others' too.
struct WebGetTextureData {
    SetTextureObjectPtr SetTexture2dObject;
    std::string FilePath; // The name to save it under, or empty.
};

void LogDownloadFailure(const std::string& address, const std::string& message) {
    base::Log(base::LogLevel::Error, "Can not download Texture2D from '{}' with error message '{}'.", address, message);
}

} // namespace

// A pooled picture that remembers its source, which decides how it is let go. The pool finds it by
// path to lend it and by the sprite's pointer to take it back.
class TextureItemObject : public framework::ObjectBase {
public:
    TextureItemObject(std::string path, engine::SpritePtr loaded, TextureLoad source)
        : ObjectBase(std::move(path), loaded.get()), texture(std::move(loaded)), m_TextureLoad(source) {}

    engine::SpritePtr texture;

private:
    void Release(bool) override {
        // Only the resource component counts its loads. Pictures from the net or the store just
        // lose this reference.
        if (m_TextureLoad == TextureLoad::FromResource) GameEntry::Resource()->UnloadAsset(std::move(texture));
    }

    TextureLoad m_TextureLoad;
};

void TextureSetComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    m_TexturePool =
        GameEntry::ObjectPool()->CreateMultiSpawnObjectPool<TextureItemObject>("TexturePool", kPoolSettings);
    // SetTextureByFileSystem and SaveTexture rely on the store, so neither may be called before
    // this.
    m_store.emplace();
    GameEntry::Event()->Subscribe<framework::WebRequestSuccessEventArgs>({this, &TextureSetComponent::OnWebSuccess});
    GameEntry::Event()->Subscribe<framework::WebRequestFailureEventArgs>({this, &TextureSetComponent::OnWebFailure});
}

// The picture must already be marked in use for this setter, by Spawn or by Register, because
// Track will undo exactly one use.
void TextureSetComponent::SetTexture(const SetTextureObjectPtr& setter, const engine::SpritePtr& texture) {
    Track(setter, *m_TexturePool, texture.get());
    setter->SetTexture(texture);
}

bool TextureSetComponent::SetFromPool(const SetTextureObjectPtr& setter) {
    // The key is the bare string, whatever the source: a picture downloaded from an address is
    // found again under that address without a request.
    const TextureItemObject* item = m_TexturePool->Spawn(setter->Texture2dFilePath);
    if (item) SetTexture(setter, item->texture);
    return item != nullptr;
}

// With `assign` false the picture is pooled idle and the display is left as it is.
void TextureSetComponent::SetLoaded(const SetTextureObjectPtr& setter, const engine::SpritePtr& texture,
                                    TextureLoad source, bool assign) {
    m_TexturePool->Register(std::make_unique<TextureItemObject>(setter->Texture2dFilePath, texture, source), assign);
    if (assign) SetTexture(setter, texture);
}

void TextureSetComponent::SetTextureByResources(const SetTextureObjectPtr& setter) {
    if (SetFromPool(setter)) return;
    // The callback's copy of `setter` keeps the request alive until the load ends.
    const auto onSuccess = [this, setter](const std::string&, const engine::Asset& asset, float, const base::Any&) {
        // The asset may be of another type, in which case the display keeps what it has.
        if (const auto texture = asset.As<engine::Sprite>())
            return SetLoaded(setter, texture, TextureLoad::FromResource);
        base::Log(base::LogLevel::Error, "Load Texture2D failure asset type is {}.", base::TypeName(asset.Type()));
    };
    const auto onFailure = [](const std::string& path, auto, const std::string& message, const base::Any&) {
        base::Log(base::LogLevel::Error, "Can not load Texture2D from '{}' with error message '{}'.", path, message);
    };
    GameEntry::Resource()->LoadAsset(setter->Texture2dFilePath, {{this, onSuccess}, onFailure});
}

base::Task<> TextureSetComponent::SetTextureByResourcesAsync(SetTextureObjectPtr setter) {
    if (SetFromPool(setter)) co_return;
    // Nothing is caught here, so a load that throws does not reach SetLoaded, and the error is
    // left to whoever awaits the task.
    const auto texture = co_await AwaitableExtensions::LoadAssetAsync<engine::Sprite>(setter->Texture2dFilePath);
    SetLoaded(setter, texture, TextureLoad::FromResource);
}

// Answers the request's serial id, which RemoveWebRequest takes, or 0 if the pool had the picture
// and no request was made.
int TextureSetComponent::SetTextureByNetwork(const SetTextureObjectPtr& setter, std::string saveName) {
    if (SetFromPool(setter)) return 0;
    return GameEntry::WebRequest()->AddWebRequest(
        {.uri = setter->Texture2dFilePath, .userData = WebGetTextureData{setter, std::move(saveName)}});
}

base::Task<> TextureSetComponent::SetTextureByNetworkAsync(SetTextureObjectPtr setter, std::string saveName) {
    if (SetFromPool(setter)) co_return;
    const auto result = co_await AwaitableExtensions::AddWebRequestAsync(setter->Texture2dFilePath);
    // Always assigned, as the caller gets no serial id by which to remove the request.
    if (!result->IsError) SetDownloaded(setter, *result->Bytes, saveName, true);
}

void TextureSetComponent::RemoveWebRequest(int serialId) {
    // If the request can no longer be withdrawn, its id is remembered, and OnWebSuccess then pools
    // the picture without showing it.
    if (!GameEntry::WebRequest()->RemoveWebRequest(serialId)) m_AllRemoveNetworkRequest.insert(serialId);
}

// Checks the data in full before it saves or pools anything, so a bad download leaves no trace but
// the log line.
void TextureSetComponent::SetDownloaded(const SetTextureObjectPtr& setter, const std::string& bytes,
                                        const std::string& saveName, bool assign) {
    const engine::SpritePtr texture = engine::Sprite::FromImage(bytes, setter->Texture2dFilePath);
    if (!texture) {
        const std::string refusal = engine::Sprite::Refusal(bytes);
        // An empty refusal means that the bytes are not a known picture. Otherwise the text
        // continues the sentence begun here.
        return LogDownloadFailure(setter->Texture2dFilePath,
                                  refusal.empty() ? "The data is no picture." : "The picture " + refusal + ".");
    }
    // Of a PNG or JPEG only the header has been read so far, and of a baked sprite its head: one whose pixels do not
    // decode or unpack, cut short or damaged, is a failed download, and is neither shown nor kept.
    if (texture->LoadPixels().Empty())
        return LogDownloadFailure(setter->Texture2dFilePath, "The picture cannot be read.");
    // Stores the bytes as they were received, without encoding them again, and does so even if the
    // picture will not be shown.
    if (!saveName.empty()) SaveTexture(saveName, bytes);
    SetLoaded(setter, texture, TextureLoad::FromNet, assign);
}

void TextureSetComponent::OnWebSuccess(const framework::WebRequestSuccessEventArgs& event) {
    if (const auto data = event.UserData.TryAs<WebGetTextureData>())
        SetDownloaded(data->SetTexture2dObject, event.WebResponseBytes, data->FilePath,
                      m_AllRemoveNetworkRequest.erase(event.SerialId) == 0);
}

void TextureSetComponent::OnWebFailure(const framework::WebRequestFailureEventArgs& event) {
    // The setter goes with the event's data, and the display is not touched.
    if (event.UserData.Is<WebGetTextureData>()) LogDownloadFailure(event.WebRequestUri, event.ErrorMessage);
}

void TextureSetComponent::SetTextureByFileSystem(const SetTextureObjectPtr& setter) {
    if (SetFromPool(setter)) return;
    const std::optional<std::string_view> bytes = m_store->Read(setter->Texture2dFilePath);
    // A name that the store lacks is passed over without a log line, and so are bytes that are no
    // picture.
    if (!bytes) return;
    base::Log(base::LogLevel::Debug, "{}", bytes->size());
    if (const auto texture = engine::Sprite::FromImage(*bytes, setter->Texture2dFilePath))
        SetLoaded(setter, texture, TextureLoad::FromFileSystem);
}

bool TextureSetComponent::SaveTexture(const std::string& name, const engine::Sprite& texture) {
    // Encodes the pixels as PNG whatever format the picture came in, unlike a download, whose own
    // bytes are saved.
    return SaveTexture(name, texture.LoadPixels().EncodePng());
}

namespace SetTextureExtensions {

// Like the functions below, wraps the display in a new SetRawImage and hands it over. This one
// reads `path` as an asset path.
void SetTexture(engine::Image* rawImage, std::string path) {
    GameEntry::TextureSet()->SetTextureByResources(SetRawImage::Create(rawImage, std::move(path)));
}

base::Task<> SetTextureByResourcesAsync(engine::Image* rawImage, std::string path) {
    return GameEntry::TextureSet()->SetTextureByResourcesAsync(SetRawImage::Create(rawImage, std::move(path)));
}

// The address doubles as the pool key. An empty `saveName` keeps the picture out of the store.
int SetTextureByNetwork(engine::Image* rawImage, std::string address, std::string saveName) {
    return GameEntry::TextureSet()->SetTextureByNetwork(SetRawImage::Create(rawImage, std::move(address)),
                                                        std::move(saveName));
}

base::Task<> SetTextureByNetworkAsync(engine::Image* rawImage, std::string address, std::string saveName) {
    return GameEntry::TextureSet()->SetTextureByNetworkAsync(SetRawImage::Create(rawImage, std::move(address)),
                                                             std::move(saveName));
}

void RemoveNetworkTexture(int serialId) {
    GameEntry::TextureSet()->RemoveWebRequest(serialId);
}

void SetTextureByFileSystem(engine::Image* rawImage, std::string name) {
    GameEntry::TextureSet()->SetTextureByFileSystem(SetRawImage::Create(rawImage, std::move(name)));
}

std::string TextureToBase64(const engine::Sprite& texture, TextureTypeEnum type) {
    const engine::Bitmap pixels = texture.LoadPixels();
    // The pixels are encoded anew, as JPEG for any type but PNG.
    return base::ToBase64(type == TextureTypeEnum::PNG ? pixels.EncodePng() : pixels.EncodeJpeg());
}

} // namespace SetTextureExtensions
} // namespace startup
