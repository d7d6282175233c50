// The fetch against a plain HTTP server on the loopback interface, started by each test.
#include "notices/http/http_information_settings_source.h"

#include <gtest/gtest.h>

#include "loopback_server.h"
#include "notices_world.h"
#include "platform/qt_clock.h"
#include "support/core_application.h"
#include "support/started_task.h"

namespace tavrin::test {
namespace {

using namespace std::chrono_literals;

class HttpInformationSettingsSourceTest : public testing::Test {
 public:
  // Before the fixture, whose server needs the application's event loop from its start.
  static void SetUpTestSuite() { CoreApplication::ensure(); }

  InformationFetchResult fetch(const std::string& path, HttpInformationSettingsSource::Limits limits = {}) {
    HttpInformationSettingsSource source(server.url(path), clock, limits);
    return runToEnd(source.fetch(), 30s);
  }

  QtClock clock;
  LoopbackServer server;
};

TEST_F(HttpInformationSettingsSourceTest, OkGivesTheBodyAsSent) {
  const std::string xml = informationXml("2.15.0", std::vector<NoticeEntry>{{"1", "お知らせ", ""}});
  server.serve("/info.xml", LoopbackServer::answer(200, xml));
  const InformationFetchResult result = fetch("/info.xml");
  EXPECT_EQ(result.failure, std::nullopt) << result.message;
  EXPECT_EQ(result.body, xml);
}

struct FailureCase {
  const char* name;
  std::function<void(LoopbackServer&)> serve;
  InformationFetchFailure failure;
};

class FetchFailure : public HttpInformationSettingsSourceTest, public testing::WithParamInterface<FailureCase> {};

// Small limits, so the cases stay quick; the time limit only ends the slow server's fetch.
TEST_P(FetchFailure, GivesNoFile) {
  GetParam().serve(server);
  const InformationFetchResult result = fetch("/info.xml", {.timeLimit = 500ms, .maxBytes = 4096});
  EXPECT_EQ(result.body, std::nullopt);
  EXPECT_EQ(result.failure, GetParam().failure) << result.message;
  // The address a refused redirect names is never asked.
  EXPECT_EQ(server.requests("/moved.xml"), 0);
}

const std::string kLarge(64 * 1024, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, FetchFailure,
    testing::Values(
        FailureCase{"NotFound", [](LoopbackServer& s) { s.serve("/info.xml", LoopbackServer::answer(404, "no")); },
                    InformationFetchFailure::status},
        FailureCase{"ServerError", [](LoopbackServer& s) { s.serve("/info.xml", LoopbackServer::answer(500, "")); },
                    InformationFetchFailure::status},
        FailureCase{"SlowServer", [](LoopbackServer& s) { s.hang("/info.xml"); }, InformationFetchFailure::timeLimit},
        FailureCase{"OversizeDeclared",
                    [](LoopbackServer& s) { s.serve("/info.xml", LoopbackServer::answer(200, kLarge)); },
                    InformationFetchFailure::tooLarge},
        FailureCase{"OversizeUndeclared",
                    [](LoopbackServer& s) { s.serve("/info.xml", LoopbackServer::answer(200, kLarge, false)); },
                    InformationFetchFailure::tooLarge},
        FailureCase{"RedirectToHttp",
                    [](LoopbackServer& s) {
                      s.serve("/info.xml", LoopbackServer::redirect(s.url("/moved.xml")));
                      s.serve("/moved.xml", LoopbackServer::answer(200, informationXml("2.15.0", std::nullopt)));
                    },
                    InformationFetchFailure::redirectRefused},
        FailureCase{"NotHttp", [](LoopbackServer& s) { s.serve("/info.xml", "SSH-2.0-OpenSSH\r\n"); },
                    InformationFetchFailure::transport}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpInformationSettingsSourceTest, NoServerIsATransportFailure) {
  QUrl closed = server.url("/info.xml");
  {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    closed.setPort(probe.serverPort());
  }
  HttpInformationSettingsSource source(closed, clock, {});
  const InformationFetchResult result = runToEnd(source.fetch(), 30s);
  EXPECT_EQ(result.failure, InformationFetchFailure::transport);
  EXPECT_EQ(result.message.rfind("readInformationSettings(): ", 0), 0u) << result.message;
}

// A fetch begun early gives its answer to the next fetch, whether that comes while the answer is
// on its way or after it arrived; the fetch after that asks the server again.
class EarlyFetch : public HttpInformationSettingsSourceTest, public testing::WithParamInterface<bool> {};

TEST_P(EarlyFetch, GivesItsAnswerToTheNextFetchOnly) {
  const bool answerFirst = GetParam();
  const std::string early = informationXml("2.15.0", std::nullopt);
  const std::string later = informationXml("2.16.0", std::nullopt);
  server.serve("/info.xml", LoopbackServer::answer(200, early));
  HttpInformationSettingsSource source(server.url("/info.xml"), clock, {});
  source.startEarly();
  source.startEarly();  // one early fetch at a time
  std::optional<QCoro::Task<InformationFetchResult>> fetched;
  if (!answerFirst) fetched.emplace(source.fetch());
  ASSERT_TRUE(serveEventsUntil([&] { return server.requests("/info.xml") == 1; }, 30s));
  if (answerFirst) serveEventsUntil([] { return false; }, 300ms);
  server.serve("/info.xml", LoopbackServer::answer(200, later));
  if (answerFirst) fetched.emplace(source.fetch());
  EXPECT_EQ(runToEnd(std::move(*fetched), 30s).body, early);
  EXPECT_EQ(server.requests("/info.xml"), 1);
  EXPECT_EQ(runToEnd(source.fetch(), 30s).body, later);
  EXPECT_EQ(server.requests("/info.xml"), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, EarlyFetch, testing::Bool(),
                         [](const auto& info) { return info.param ? "AnswerFirst" : "FetchFirst"; });

// The controller over the real fetch: what reaches the start-up decision.
struct DecisionOverHttp {
  const char* name;
  std::string raw;
  bool opens;
};

class StartUpOverHttp : public HttpInformationSettingsSourceTest,
                        public testing::WithParamInterface<DecisionOverHttp> {};

// An empty answer: the server never answers.
TEST_P(StartUpOverHttp, DecidesFromWhatTheServerSent) {
  if (GetParam().raw.empty()) {
    server.hang("/info.xml");
  } else {
    server.serve("/info.xml", GetParam().raw);
  }
  HttpInformationSettingsSource source(server.url("/info.xml"), clock, {.timeLimit = 500ms, .maxBytes = 4096});
  SettingsStore store;
  NotificationController controller(store.services(source), kRunningVersion);
  EXPECT_EQ(runToEnd(controller.shouldNotifyInformation(), 30s), GetParam().opens);
  EXPECT_EQ(store.writes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpOverHttp,
    testing::Values(
        DecisionOverHttp{"NewVersion", LoopbackServer::answer(200, informationXml("2.15.0", std::nullopt)), true},
        DecisionOverHttp{"NotFound", LoopbackServer::answer(404, informationXml("2.15.0", std::nullopt)), false},
        DecisionOverHttp{"BrokenUtf8", LoopbackServer::answer(200, informationXml("2.15.0\xC3\x28", std::nullopt)),
                         false},
        DecisionOverHttp{"SlowServer", "", false},
        DecisionOverHttp{"RedirectToHttp", LoopbackServer::redirect(QUrl("http://127.0.0.1:9/info.xml")), false},
        DecisionOverHttp{"Oversize", LoopbackServer::answer(200, informationXml("2.15.0", std::nullopt) + kLarge),
                         false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin::test
