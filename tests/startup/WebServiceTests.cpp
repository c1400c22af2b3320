#include "base/Files.h"
#include "startup/web/FileDownloadComponent.h"
#include "startup/web/WebRequestComponentExtension.h"
#include "tests/startup/ServiceTest.h"

namespace startup {
namespace {

using namespace AwaitableExtensions;
using engine::HttpFields;

class WebTest : public ServiceTest {
protected:
    // The body, or "!" and the error.
    static base::Task<std::string> Fetch(std::string name) {
        const auto result = co_await AddWebRequestAsync(kHost + name);
        co_return result->IsError ? "!" + result->ErrorMessage : *result->Bytes;
    }
};

TEST_F(WebTest, AnEnvelopeWithAnotherCodeThan200IsAFailure) {
    const std::tuple<int, std::string, std::string> cases[] = {
        {200, "", ""},
        {200, R"({"code":200,"msg":"ok"})", R"({"code":200,"msg":"ok"})"},
        {200, R"({"code":7,"msg":"no"})", "!code:7 msg:no"},
        {200, R"({"msg":"no code"})", "!code:0 msg:no code"},
        {200, R"({"code":7})", R"({"code":7})"},
        {200, "code and msg in plain text", "code and msg in plain text"},
        {500, R"({"code":200,"msg":"ok"})", "!HTTP/1.1 500 Internal Server Error"},
    };
    for (const auto& [status, body, expected] : cases) {
        replies["x"] = {status, body};
        EXPECT_EQ(Await(Fetch("x")), expected);
    }
}

TEST_F(WebTest, BodiesGoUnchangedAndCredentialsStayOutOfTheLog) {
    using WebRequestComponentExtension::AddWebRequestWithHeader;
    const std::string bytes("\xff\0\xfe", 3);
    AddWebRequestWithHeader(kHost, WebForm{{{"a b", "1&2"}}}, HttpFields{{"area", "3"}, {"token", "hush"}});
    AddWebRequestWithHeader(kHost, PostData{bytes}, "tag", 5, HttpFields{{"content-type", "image/png"}});
    Step(3);

    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, bytes);
    EXPECT_EQ(requests[0].headers, (HttpFields{{"content-type", "image/png"}}));
    EXPECT_EQ(requests[1].body, "a%20b=1%262");
    EXPECT_EQ(engine::FindHeader(requests[1].headers, "token"), "hush");
    EXPECT_TRUE(Logged("headers:area+3") && Logged("token+***"));
    EXPECT_FALSE(Logged("hush"));

    EXPECT_EQ(WebRequestComponentExtension::JointUrl("u", std::nullopt), "u");
    EXPECT_EQ(WebRequestComponentExtension::JointUrl("u", HttpFields{}), "u?");
    EXPECT_EQ(WebRequestComponentExtension::JointUrl("u", HttpFields{{"a", "="}, {"b", ""}}), "u?a=%3D&b=");
}

TEST_F(WebTest, APlainGetCallsBackOnceEvenIfTheCallbackThrows) {
    replies = {{"marked", {200, "\xEF\xBB\xBFtext"}}, {"plain", {200, "text"}}};
    for (const char* name : {"marked", "plain", "absent"})
        HttpUtil::HttpGetRequest(
            kHost + name, [](const std::string& text) { Note(text), throw std::runtime_error("faulty"); },
            [] { Note("failed"); });
    expectedExceptions = 2;
    Step(2);
    EXPECT_EQ(Trace(), "text text failed");
}

TEST_F(WebTest, AResultStaysReadableWhileAnotherRequestIsOutstanding) {
    replies["x"] = {200, "body"};
    const auto first = AddWebRequestAsync(kHost + "x", std::nullopt, 42);
    Step();
    const auto second = AddWebRequestAsync(kHost + "x");
    const auto result = Await(first);
    EXPECT_EQ(result->Bytes, "body");
    EXPECT_EQ(result->UserData.As<int>(), 42);
    Await(second);
    EXPECT_FALSE(result->Bytes);
}

class FileDownloadTest : public ServiceTest {
protected:
    FileDownloadTest() { replies = {{"a", {200, "1"}}, {"b", {200, "22"}}, {"c", {200, "4444"}}}; }

    static OnFileDownloadEvent Noting(std::string what) {
        return [what](const FileDownloadArgs& args) {
            Note(fmt::format("{}:{}/{}", what, args.CurrentLength, args.TotalLength));
        };
    }

    FileDownloadManager& manager = *root->AddComponent<FileDownloadManager>();
    FileDownloadComponent& files = *root->AddComponent<FileDownloadComponent>();
    const std::string folder = home.Path() / "files";
    const FileDownloadManager::Urls urls{kHost + "a", kHost + "b", kHost + "c"};
    const FileDownloadCallbacks callbacks{Noting("done"), Noting("at"), Noting("failed")};
};

TEST_F(FileDownloadTest, ASetHasOneProgressAndIsNotFetchedTwice) {
    files.AddFileDownloadWithoutLocalFile(urls, folder, callbacks);
    Run(1);
    EXPECT_EQ(Trace(), "at:1/7 at:3/7 at:7/7 done:7/7");
    EXPECT_EQ(base::ReadFile(folder + "/c"), "4444");
    EXPECT_EQ(files.AddFileDownloadWithoutLocalFile(urls, folder, callbacks), 0);

    EXPECT_THROW(files.AddFileDownload({urls[0], urls[0]}, folder), std::invalid_argument);
    EXPECT_THROW(files.AddFileDownload({kHost + ".."}, folder), std::invalid_argument);
}

TEST_F(FileDownloadTest, AFailedSizeQueryIsAFailureButDoesNotStopADownload) {
    replies["HEAD b"] = replies["HEAD c"] = {500};
    const auto note = [](const FileSizeArgs& args) { Note(args.ErrorMessage); };
    const int kept = files.GetAllFileSize(urls, 2, false, {[] { Note("succeeded"); }, note});
    Run(1);
    EXPECT_EQ(Trace(), "Url:https://host/b Error retrieving size: HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(requests.size(), 7u);
    EXPECT_TRUE(manager.FindFileSizeTask(kept)->IsFinishRequest());

    files.AddFileDownload(urls, folder, {callbacks.success});
    Run(1);
    EXPECT_EQ(Trace(), "done:7/1");
}

TEST_F(FileDownloadTest, OneFailureEndsTheSetAndARemovedQueryIsSilent) {
    const int removed = files.GetAllFileSize(urls[0], {[] { Note("sized"); }});
    Step(2);
    manager.RemoveAllFileSizeTask(removed);

    replies["GET a"] = {404};
    replies["d"] = {200, "late"};
    files.AddFileDownload({urls[0], urls[1], urls[2], kHost + "d"}, folder, callbacks);
    Run(1);
    EXPECT_EQ(Trace(), "failed:0/11");
    EXPECT_FALSE(std::filesystem::exists(folder + "/d"));
}

} // namespace
} // namespace startup
