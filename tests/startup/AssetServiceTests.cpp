#include "base/Bytes.h"
#include "base/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "framework/entity/Entity.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/resource/Archive.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "startup/assets/AssetObjectComponent.h"
#include "startup/assets/RemoteLoadBundleComponent.h"
#include "startup/assets/SpriteCollection.h"
#include "startup/assets/SpriteCollectionComponent.h"
#include "startup/assets/TextureSetComponent.h"
#include "startup/runtime/AssetUtility.h"
#include "startup/runtime/CameraComponent.h"
#include "startup/runtime/EntityLogicBase.h"
#include "tests/startup/ServiceTest.h"
#include "ui/UIExtension.h"

namespace startup {
namespace {

using namespace AwaitableExtensions;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AssetTest : public ServiceTest {
protected:
    AssetTest() {
        // A sprite asset is a white dot named after its file.
        engine::Assets::AddLoader(".png", [](const std::string& path, const std::string&) -> engine::Asset {
            return engine::Sprite::FromBitmap({1, 1, 0xFFFFFFFF}, std::filesystem::path(path).stem());
        });
        assets->files = {{"thing.prefab", kTemplate},
                         {"coin.png", ""},
                         {"gem.png", ""},
                         {kItems, "coin.png\n"},
                         {kGems, "gem.png\n"}};
    }

    engine::Image* NewImage() { return engine::Node::Create("image", root)->AddComponent<engine::Image>(); }
    static framework::ObjectPoolBase& Pool(const std::string& name) {
        return *GameEntry::ObjectPool()->GetObjectPool(name);
    }

    static inline const std::string kItems = "/AtlasCollection/Item.asset";
    static inline const std::string kGems = "/AtlasCollection/Gem.asset";
};

TEST_F(AssetTest, AwaitedLoadsFailWithTheFirstFaultInOrder) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(Await(LoadAssetsAsync<engine::Sprite>(Names{"gem.png", "coin.png"}))->back()->Name(), "coin");
    EXPECT_FALSE(Await(LoadAssetsAsync<engine::Sprite>(std::nullopt)));
    EXPECT_THAT([&] { Await(LoadAssetsAsync<engine::Sprite>(Names{"thing.prefab", "absent"})); },
                ThrowsMessage<std::runtime_error>("Load asset failure load type is Prefab but asset type is Sprite."));

    const auto scene = LoadSceneAsync("absent");
    EXPECT_THROW(LoadSceneAsync("absent"), std::invalid_argument);
    EXPECT_THAT([&] { Await(scene); }, ThrowsMessage<std::runtime_error>(HasSubstr("absent")));
    EXPECT_TRUE(Await(LoadSceneAsync("thing.prefab")));
}

TEST_F(AssetTest, AnAwaitedEntityArrivesEvenIfItHidesItselfAtOnce) {
    struct Fleeting : EntityLogicBase {
        void OnShow(const base::Any& data) override { EntityLogicBase::OnShow(data), Close(); }
    };
    assets->files[AssetUtility::Entity::GetEntityAsset("Group", "thing")] = kTemplate;
    const auto show = [](int id, const char* asset) {
        return ShowEntityAsync(framework::EntityLogicType::Of<Fleeting>(), "Things",
                               EntityData::Create(id, 0, "Group", asset));
    };

    const auto shown = show(1, "thing");
    EXPECT_THROW(show(1, "thing"), std::invalid_argument);
    EXPECT_TRUE(Await(shown));
    EXPECT_THROW(Await(show(2, "absent")), std::runtime_error);
}

class SpriteCollectionTest : public AssetTest {
protected:
    static void Set(engine::Image* image, const std::string& collection, const std::string& sprite) {
        SetSpriteExtensions::SetSprite(image, collection, sprite, [=] { Note(sprite); }, [] { Note("failed"); });
    }

    SpriteCollectionComponent& sprites = *root->AddComponent<SpriteCollectionComponent>();
};

TEST_F(SpriteCollectionTest, OneLoadServesAllAndGoesWhenNobodyShowsIt) {
    engine::Image* const images[] = {NewImage(), NewImage(), NewImage()};
    Set(images[0], kItems, "coin.png");
    Set(images[1], kItems, "absent.png");
    Set(images[2], kItems, "coin.png");
    engine::Destroy(images[2]->GetNode());
    Step();
    EXPECT_EQ(Trace(), "coin.png absent.png failed");
    EXPECT_EQ(assets->reads[kItems], 1);

    Set(images[1], kItems, "coin.png");
    EXPECT_EQ(images[1]->sprite->Name(), "coin");
    EXPECT_EQ(Pool("SpriteCollection").SpawnCount(kItems), 4);
    Run(31);
    EXPECT_EQ(Pool("SpriteCollection").SpawnCount(kItems), 2);

    images[0]->sprite = images[1]->sprite = nullptr;
    Run(155);
    EXPECT_EQ(Pool("SpriteCollection").Count(), 0);
}

TEST_F(SpriteCollectionTest, ADisplayGivenTheSameSpriteAgainAndAgainHoldsItOnce) {
    engine::Image* const image = NewImage();
    engine::Image* const other = NewImage();
    for (int time = 0; time < 5; ++time) {
        Set(image, kItems, "coin.png");
        Step();
    }
    Set(other, kItems, "coin.png");
    EXPECT_EQ(Pool("SpriteCollection").SpawnCount(kItems), 6);
    Run(31);
    EXPECT_EQ(Pool("SpriteCollection").SpawnCount(kItems), 2);
    EXPECT_EQ(image->sprite->Name(), "coin");

    image->sprite = other->sprite = nullptr;
    Run(155);
    EXPECT_EQ(Pool("SpriteCollection").Count(), 0);
}

// Each sprite that a collection lists is loaded with it, so one that lists more than the bound is refused unread.
TEST_F(SpriteCollectionTest, ACollectionThatListsMoreThanItsBoundIsRefusedByName) {
    std::string list;
    for (std::size_t line = 0; line <= SpriteCollection::kMostSprites; ++line)
        list += "coin.png\n";
    assets->files[kItems] = list;
    Set(NewImage(), kItems, "coin.png");
    Step();
    EXPECT_EQ(Trace(), "failed");
    EXPECT_TRUE(Logged("4097 sprites, more than the 4096 that a collection may list"));
}

TEST_F(SpriteCollectionTest, AFailedLoadTellsEveryoneAndIsTriedAgain) {
    auto file = assets->files.extract(kItems);
    Set(NewImage(), kItems, "coin.png");
    Set(NewImage(), kItems, "coin.png");
    Step();
    EXPECT_EQ(Trace(), "failed failed");
    EXPECT_TRUE(Logged("Can not load SpriteCollection from '" + kItems));

    assets->files.insert(std::move(file));
    Set(NewImage(), kItems, "coin.png");
    Step();
    EXPECT_EQ(Trace(), "coin.png");
}

TEST_F(SpriteCollectionTest, TheLastRequestForADisplayWins) {
    engine::Image* image = NewImage();
    Await(SetSpriteExtensions::SetSpriteAsync(image, kGems, "gem.png"));
    Set(image, kItems, "coin.png");
    Set(image, kGems, "gem.png");
    Step();
    EXPECT_EQ(image->sprite->Name(), "gem");
}

TEST_F(AssetTest, PicturesComeFromAssetsTheNetworkAndTheStore) {
    using namespace SetTextureExtensions;
    auto& textures = *root->AddComponent<TextureSetComponent>();
    // The signature and a header that claims 8192 x 8192, with its CRC.
    const std::string huge("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x20\0\0\0\x20\0\x08\x06\0\0\0\x72\xaa\xca\x59", 33);
    // Noise, so that its image data is long, cut short after a whole header.
    engine::Bitmap noise(64, 64);
    for (std::uint32_t seed = 1; std::uint32_t& pixel : noise.pixels)
        pixel = seed = seed * 1664525 + 1013904223;
    const std::string whole = noise.EncodePng();
    const std::string baked = engine::Sprite::Bake({.size = {64, 64}}, noise);
    replies = {{"wide", {200, engine::Bitmap(3, 2, 0xFFFF0000).EncodePng()}},
               {"junk", {200, "no picture"}},
               {"huge", {200, huge}},
               {"cut", {200, whole.substr(0, whole.size() / 2)}},
               {"cutbaked", {200, baked.substr(0, baked.size() - 8)}}};
    engine::Image* const images[] = {NewImage(), NewImage(), NewImage(), NewImage(),
                                     NewImage(), NewImage(), NewImage()};

    SetTexture(images[0], "coin.png");
    SetTextureByNetwork(images[1], kHost + "wide", "kept");
    SetTextureByNetworkAsync(images[2], kHost + "junk", "junk");
    RemoveNetworkTexture(SetTextureByNetwork(images[2], kHost + "wide"));
    SetTexture(images[2], "thing.prefab");
    SetTextureByNetwork(images[4], kHost + "huge", "huge");
    SetTextureByNetwork(images[5], kHost + "cut", "cut");
    SetTextureByNetwork(images[6], kHost + "cutbaked", "cutbaked");
    Step(4);
    for (const char* cut : {"cut", "cutbaked"}) {
        EXPECT_FALSE(textures.HasFile(cut)) << cut;
        EXPECT_TRUE(Logged("Can not download Texture2D from '" + kHost + cut +
                           "' with error message 'The picture cannot be read.'"));
    }
    EXPECT_FALSE(images[5]->sprite);
    EXPECT_FALSE(images[6]->sprite);
    EXPECT_NE(SetTextureByNetwork(images[5], kHost + "cut"), 0) << "not kept in the pool, so asked for again";
    EXPECT_FALSE(images[4]->sprite);
    EXPECT_FALSE(textures.HasFile("huge"));
    EXPECT_TRUE(Logged("The picture \"" + kHost + "huge\" claims 8192 x 8192 pixels, more than the engine draws"));
    EXPECT_TRUE(Logged("Can not download Texture2D from '" + kHost +
                       "huge' with error message 'The picture claims 8192 x 8192 pixels, more than the engine draws"));
    EXPECT_EQ(images[0]->sprite->Name(), "coin");
    EXPECT_FALSE(images[2]->sprite);
    EXPECT_FALSE(textures.HasFile("junk"));
    EXPECT_TRUE(Logged("Load Texture2D failure asset type is Prefab."));

    EXPECT_EQ(SetTextureByNetwork(images[2], kHost + "wide"), 0);
    EXPECT_EQ(images[2]->sprite, images[1]->sprite);
    SetTextureByFileSystem(images[3], "kept");
    EXPECT_EQ(images[3]->sprite->LoadPixels().width, 3);
    EXPECT_TRUE(TextureToBase64(*images[3]->sprite, TextureTypeEnum::PNG).starts_with("iVBORw0KGg"));
    EXPECT_TRUE(TextureToBase64(*images[3]->sprite, TextureTypeEnum::JPG).starts_with("/9j/"));

    images[1]->sprite = images[0]->sprite;
    textures.ReleaseUnused();
    EXPECT_EQ(Pool("TexturePool").SpawnCount(kHost + "wide"), 1);
}

TEST_F(AssetTest, TheTextureStoreMovesToALargerFileWhenFull) {
    const auto holds = [&](const char* name) { return std::filesystem::exists(home.Path() / name); };
    const std::string large(100000, 'x');
    TextureStore store;
    ASSERT_TRUE(store.Write("large", large));
    for (int count = 2; count <= 129; ++count) {
        ASSERT_TRUE(store.Write(std::to_string(count), "bytes"));
        const bool second = count > 64 && count <= 128;
        EXPECT_EQ(holds("TextureFileSystemNew.dat"), second) << count;
        EXPECT_EQ(holds("TextureFileSystem.dat"), !second) << count;
    }
    EXPECT_EQ(GameEntry::Setting()->GetString("TextureFileSystemFullPath"), "TextureFileSystem");
    EXPECT_EQ(TextureStore().Read("large"), large);
}

TEST_F(AssetTest, ClonesAreLentRecycledAndExpire) {
    auto& objects = *root->AddComponent<AssetObjectComponent>();
    base::Ref<engine::Node> lent;
    const LoadAssetObjectComplete note = [&](bool success, const AssetObject& object, int serialId) {
        Note(fmt::format("{}:{}", success, serialId));
        lent = object.node;
    };
    const auto load = [&](const char* path) { return AssetObjectComponentExtension::LoadGameObject(path, "", note); };

    load("absent.prefab");
    load("coin.png");
    const int first = load("thing.prefab");
    EXPECT_TRUE(objects.IsLoadingAssetObject("thing.prefab"));
    Step();
    EXPECT_EQ(Trace(), "false:0 false:0 true:3");
    EXPECT_TRUE(Logged("asset name 'absent.prefab', status 'NotExist' , error message"));

    const engine::Node* clone = lent;
    objects.RecycleAsset(first);
    objects.RecycleAsset(first);
    const int second = load("thing.prefab");
    EXPECT_EQ(Trace(), "true:4");
    EXPECT_EQ(lent.Get(), clone);
    EXPECT_FALSE(lent->ActiveSelf());
    objects.HideObject(second);
    Run(66);
    EXPECT_FALSE(lent);

    const std::string bundle = home.Path() / "chest.bundle";
    base::WriteFile(bundle, framework::WriteArchive({{"chest.png", ""}, {"other.prefab", kTemplate}}));
    objects.LoadAssetAsyncWithOtherBundle(bundle, "", typeid(engine::Sprite), note);
    objects.LoadAssetAsyncWithOtherBundle(bundle + "-absent", "", typeid(engine::Sprite), note);
    Step();
    EXPECT_EQ(Trace(), "true:5 false:0");
}

class BundleTest : public AssetTest {
protected:
    BundleTest() {
        for (const auto& [group, depth] : ui::ConstantUI::UIGroups)
            GameEntry::UI()->AddUIGroup(base::EnumName(group), depth);
        replies["chest"] = {200, framework::WriteArchive({{"chest.prefab", kTemplate}})};
        Restart();
    }

    void Restart() {
        engine::Destroy(bundles);
        bundles = root->AddComponent<RemoteLoadBundleComponent>();
        bundles->m_BundleInstanceRoot = bundles->m_BundleGroupInstanceRoot = engine::Node::Create("shown", root);
    }
    void List(const std::string& md5) {
        replies["BundleVersionList.dat"] = {200, "no colon\r\nchest:" + md5 + ":more\r\n"};
        bundles->InitDownloadAssetInfo(kHost);
        Step(4);
        requests.clear();
    }
    void Show(const std::string& url, int id) {
        bundles->ShowAsset(
            url, EntityData::Create(id, 0, "", ""), [=] { Note(std::to_string(id)); },
            [](const std::string& message) { Note(message); });
    }

    RemoteLoadBundleComponent* bundles = nullptr;
};

TEST_F(BundleTest, IsDownloadedOnceAndAgainOnlyWhenItsDigestDiffers) {
    Show(kHost + "chest", 1);
    Show(kHost + "chest", 2);
    Step(8);
    bundles->HideAsset(1);
    Show(kHost + "chest", 3);
    Step();
    EXPECT_EQ(Trace(), "1 2 3");
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(bundles->m_BundleInstanceRoot->ChildCount(), 2);

    const std::string md5 = base::ToHex(base::Md5(replies["chest"].body));
    for (const bool current : {true, false}) {
        Restart();
        List(current ? "stale" : md5);
        List(current ? md5 : "changed");
        Show(kHost + "chest", 4);
        Step(8);
        EXPECT_EQ(Trace(), "4");
        EXPECT_EQ(requests.empty(), current);
    }
}

TEST_F(BundleTest, EveryRequestEndsWhenItCannotBeHad) {
    replies["broken"] = {200, "no archive"};
    for (const std::string& url : {std::string(), kHost + "..", kHost + "absent", kHost + "absent", kHost + "broken"})
        Show(url, 1);
    Step(10);
    EXPECT_EQ(Trace(), "下载地址为空 下载资源失败 下载资源失败 下载资源失败 下载资源失败");
}

TEST_F(AssetTest, TheCameraComponentFindsBothCameras) {
    engine::Node* rig = engine::Node::Create("rig", root);
    const engine::Camera* world = engine::Node::Create("camera", rig)->AddComponent<engine::Camera>();
    const auto& cameras = *rig->AddComponent<CameraComponent>();
    EXPECT_EQ(cameras.CurUseCamera(), world);
    EXPECT_EQ(cameras.UICamera()->orthographicSize, engine::Camera::kUiSize);

    MoveTo({10, 0});
    EXPECT_EQ(cameras.GetAxisCustom("Mouse X"), 0);
    Press({10, 0});
    MoveTo({40, 0});
    EXPECT_EQ(cameras.GetAxisCustom("Mouse X"), 30);
}

} // namespace
} // namespace startup
