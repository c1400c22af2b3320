// Sets whole pictures on displays, from the game's assets, the network or the device's store. Displays that ask for the
// same path share one picture. There is one for the life of the client: GameEntry::TextureSet().
#pragma once

#include "base/Task.h"
#include "startup/assets/SetRawImage.h"
#include "startup/assets/SharedAssetComponent.h"
#include "startup/assets/TextureStore.h"

#include <set>

namespace framework {
struct WebRequestFailureEventArgs;
struct WebRequestSuccessEventArgs;
} // namespace framework

namespace startup {

class TextureItemObject;

enum class TextureLoad { FromFileSystem, FromNet, FromResource };
enum class TextureTypeEnum { JPG, PNG };

class TextureSetComponent : public SharedAssetComponent {
public:
    void SetTextureByResources(const SetTextureObjectPtr& setter);
    base::Task<> SetTextureByResourcesAsync(SetTextureObjectPtr setter);

    // With a save name the download is kept in the store. Answers the request's serial id, 0 if none was needed.
    int SetTextureByNetwork(const SetTextureObjectPtr& setter, std::string saveName = {});
    base::Task<> SetTextureByNetworkAsync(SetTextureObjectPtr setter, std::string saveName = {});
    void RemoveWebRequest(int serialId);

    // Does nothing if the store has no such picture.
    void SetTextureByFileSystem(const SetTextureObjectPtr& setter);
    bool SaveTexture(const std::string& name, const engine::Sprite& texture);
    bool SaveTexture(const std::string& name, std::string_view bytes) { return m_store->Write(name, bytes); }
    bool HasFile(const std::string& name) const { return m_store->HasFile(name); }

protected:
    void OnCreate() override;

private:
    bool SetFromPool(const SetTextureObjectPtr& setter);
    void SetLoaded(const SetTextureObjectPtr& setter, const engine::SpritePtr& texture, TextureLoad source,
                   bool assign = true);
    void SetDownloaded(const SetTextureObjectPtr& setter, const std::string& bytes, const std::string& saveName,
                       bool assign);
    void SetTexture(const SetTextureObjectPtr& setter, const engine::SpritePtr& texture);
    void OnWebSuccess(const framework::WebRequestSuccessEventArgs& event);
    void OnWebFailure(const framework::WebRequestFailureEventArgs& event);

    framework::ObjectPool<TextureItemObject>* m_TexturePool = nullptr;
    std::optional<TextureStore> m_store;
    // Removed when their outcome was on its way already.
    std::set<int> m_AllRemoveNetworkRequest;
};

namespace SetTextureExtensions {

void SetTexture(engine::Image* rawImage, std::string path);
base::Task<> SetTextureByResourcesAsync(engine::Image* rawImage, std::string path);
int SetTextureByNetwork(engine::Image* rawImage, std::string address, std::string saveName = {});
base::Task<> SetTextureByNetworkAsync(engine::Image* rawImage, std::string address, std::string saveName = {});
void RemoveNetworkTexture(int serialId);
void SetTextureByFileSystem(engine::Image* rawImage, std::string name);
std::string TextureToBase64(const engine::Sprite& texture, TextureTypeEnum type);

} // namespace SetTextureExtensions
} // namespace startup
