#include "startup/launch/UIInitRootForm.h"
#include "startup/runtime/AwaitableExtensions.h"
#include "tests/startup/Device.h"
#include "ui/UIExtension.h"

namespace startup {
namespace {

using ui::EUIFormId;

TEST(AwaitedForm, EndsTheSpinnerUnlessItNeverShowedIt) {
    Device device;
    device.Launch(kPackage);
    ASSERT_TRUE(device.RunUntilPlaying());
    AwaitableExtensions::SubscribeEvent();
    const auto spinning = [] { return UIInitRootForm::Instance()->uiLoading->ActiveSelf(); };
    const auto open = [&](EUIFormId id, ui::UIFormDataPtr data = nullptr) {
        const auto task = AwaitableExtensions::OpenUIFormAsync(id, std::move(data));
        device.Step();
        return task.Result();
    };

    UIInitRootForm::Instance()->OpenLoadingUI();
    EXPECT_TRUE(open(EUIFormId::UILoadingOneForm, ui::FormData({}, true)));
    EXPECT_TRUE(spinning());
    EXPECT_FALSE(open(EUIFormId::UILoadingOneForm)) << "It is open already.";

    ui::UIExtension::CloseUI(EUIFormId::UILoadingOneForm);
    EXPECT_TRUE(open(EUIFormId::UILoadingOneForm));
    EXPECT_FALSE(spinning());

    engine::Assets::SetSource(nullptr);
    EXPECT_THROW(open(EUIFormId::UIDialogForm), std::runtime_error);
    EXPECT_FALSE(spinning());
}

} // namespace
} // namespace startup
