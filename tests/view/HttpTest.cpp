// The real HTTP client, against servers on this machine.

#include "Career/SuiJiShiJianManager.h"
#include "Services/QianDaoManager.h"
#include "platform/qt/QtHttp.h"
#include "view/Tour.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTimer>

namespace {

using platform::qt::QtHttp;

constexpr const char* kDate = "Sun, 10 Mar 2024 12:00:00 GMT";
// Has no Content-Length, and the server does not hang up after it, so by the rules of HTTP the
// body has no end yet. A fetch has to be content with the headers.
const std::string kDated = join("HTTP/1.1 200 OK\r\nDate: ", kDate, "\r\n\r\n");

/// Gives every request the same answer.
template <class Listener = QTcpServer>
struct Server : Listener {
    explicit Server(std::string text) : answer(std::move(text)) {
        // No port is given, so the system picks a free one, which url() reads back.
        this->listen(QHostAddress::LocalHost);
        // With a QSslServer this comes after the TLS handshake, so a client that rejects the
        // certificate leaves `requests` empty.
        QObject::connect(this, &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* client = this->nextPendingConnection();
            // Each read makes one entry and one answer, so the counts in the tests rely on a
            // request arriving in one piece. Header names ignore case in HTTP, hence the lower
            // case, which the tests must use when they search.
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] {
                requests.push_back(client->readAll().toLower().toStdString());
                client->write(answer.c_str());
            });
        });
    }

    std::string url() const {
        return join(std::is_same_v<Listener, QSslServer> ? "https" : "http",
                    "://127.0.0.1:", int{this->serverPort()});
    }

    // Read at the moment of answering, so a test can change it between requests.
    std::string answer;
    Texts requests;
};

TEST(HttpTest, ARefusedConnectionAndAServerErrorAreFailures) {
    QtHttp http;
    Server server("HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n");
    const std::string url = server.url();
    EXPECT_FALSE(http.fetchHeaders(url, 3s));
    // Shows that the server was reached, so it was the status 503 that made the fetch fail, and
    // that the client did not try again.
    EXPECT_THAT(server.requests, SizeIs(1));

    // Listens just long enough to be given a port, which refuses connections once it is closed.
    Server gone(kDated);
    const std::string closedUrl = gone.url();
    gone.close();
    EXPECT_FALSE(http.fetchHeaders(closedUrl, 3s));
}

TEST(HttpTest, TheTimeOutCoversAnAnswerThatNeverEnds) {
    QtHttp http;
    // The header line is left open. The timer below adds a letter to it every 20 ms, so a limit on
    // silence alone would not run out: the 300 ms must cover the whole exchange.
    Server server("HTTP/1.1 200 OK\r\nServer: ");
    QTimer trickle;
    trickle.callOnTimeout([&] {
        // Qt makes the accepted sockets children of the server. Nothing is sent until a request is
        // in, so the letters follow the start of the answer.
        for (QTcpSocket* client : server.findChildren<QTcpSocket*>())
            if (!server.requests.empty())
                client->write("z");
    });
    trickle.start(20ms);

    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(http.fetchHeaders(server.url(), 300ms));
    EXPECT_THAT(clock.elapsed(), AllOf(testing::Ge(290), testing::Lt(2500)));
}

TEST(HttpTest, NoChallengeIsAnsweredAndNoCookieReturned) {
    // One client serves all three rounds. Cookies are not kept apart by port, so one kept from the
    // first server would show up in the request to the next.
    QtHttp http;
    for (const char* scheme : {"Basic realm=\"time\"", "NTLM", "Negotiate"}) {
        Server server(join("HTTP/1.1 401 Who\r\nWWW-Authenticate: ", scheme,
                           "\r\nSet-Cookie: seen=1\r\nContent-Length: 0\r\n\r\n"));
        EXPECT_FALSE(http.fetchHeaders(server.url(), 3s));
        // Exactly one request must have come: answering the challenge would take a second.
        EXPECT_THAT(server.requests,
                    ElementsAre(AllOf(Not(HasSubstr("authorization")), Not(HasSubstr("cookie")))))
            << scheme;
    }
}

TEST(HttpTest, OnlyATrustedCertificateIsAccepted) {
    QProcess openssl;
    openssl.startCommand("openssl req -x509 -newkey rsa:2048 -noenc -keyout - -days 1 -subj /CN=clock "
                         "-addext subjectAltName=IP:127.0.0.1");
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();
    const QSslCertificate certificate(pem);

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration identity = usual;
    identity.setLocalCertificate(certificate);
    identity.setPrivateKey({pem, QSsl::Rsa});
    Server<QSslServer> server(kDated);
    server.setSslConfiguration(identity);
    EXPECT_FALSE(QtHttp().fetchHeaders(server.url(), 10s));
    EXPECT_THAT(server.requests, IsEmpty());

    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(certificate);
    // The default holds for the whole process, so it is put back below. The check between is an
    // EXPECT, which does not leave the test early when it fails.
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_TRUE(QtHttp().fetchHeaders(server.url(), 10s));
    QSslConfiguration::setDefaultConfiguration(usual);
}

/// The game in its window, asking the real client, which asks a local server in place of the time source.
class NetworkTimeTest : public Tour, private QtHttp {
protected:
    NetworkTimeTest() { startGame(); }

    Server<> server{kDated};

private:
    // Checks that the game asks over https with a limit of three seconds, then sends the request
    // to the local server instead, which speaks plain HTTP.
    std::optional<Headers> fetchHeaders(std::string_view url, platform::Milliseconds timeout) override {
        EXPECT_THAT(std::string(url), StartsWith("https://"));
        EXPECT_EQ(timeout, 3s);
        return QtHttp::fetchHeaders(server.url(), timeout);
    }
};

TEST_F(NetworkTimeTest, TheRollCallNeedsAGoodDate) {
    const std::pair<std::string, bool> answers[]{
        {"HTTP/1.1 200 OK\r\nDate: tomorrow\r\n\r\n", false},
        {kDated, true},
        {"HTTP/1.1 200 OK\r\nServer: any\r\n\r\n", false},
        {join("HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\ndate: ", kDate, "\r\n\r\n"), true},
    };
    for (const auto& [answer, accepted] : answers) {
        server.answer = answer;
        // The first tap asks for the time; the second makes no request.
        tap("点卯");
        tap("点卯");
        ASSERT_EQ(canTap("普通点卯"), accepted) << answer;
        run(&SuiJiShiJianManager::关闭随机事件);
        back();
    }
    // One request for each answer. Following the redirect would have made a fifth; its own date is
    // accepted, under a lower-case header name.
    EXPECT_THAT(server.requests, SizeIs(4));
}

TEST_F(NetworkTimeTest, TheDayTurnsAtLocalMidnight) {
    qputenv("TZ", "EST5"); // Five hours behind GMT. No other rule reads the time zone.
    // 04:59:59 GMT is 23:59:59 on the 9th at five hours behind, and a second later the 10th
    // begins.
    for (const auto& [time, day] : {std::pair{"04:59:59", 9}, {"05:00:00", 10}}) {
        server.answer = join("HTTP/1.1 200 OK\r\nDate: Sun, 10 Mar 2024 ", time, " GMT\r\n\r\n");
        tap("点卯");
        tap("点卯");
        tap("普通点卯");
        EXPECT_EQ(QianDaoManager::Instance->上次点卯时间, (platform::Date{2024, 3, day}));
        back();
    }
}

TEST_F(NetworkTimeTest, NoTapOrTickGetsInWhileItWaits) {
    bool interfered = false;
    // Runs in the middle of the first tap below: the server lives on the test's thread, and is
    // served by the event loop that runs while the client waits.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        for (ui::Node* node : phone().stage.uncovered())
            if (node->kind() == ui::Kind::Button)
                click(*node);
        phone().now += 5s;
        phone().timers.runDue();
        interfered = true;
    });
    tap("点卯");
    EXPECT_TRUE(interfered);
    EXPECT_EQ(today(), "公元201年9月1日");
    tap("点卯");
    tap("普通点卯");
    back();
    // Had one of the clicks closed the banner, its button would be gone.
    EXPECT_TRUE(canTap("设置"));
    EXPECT_TRUE(canTap("关闭横幅"));
}

} // namespace
