/*
 * Runs HTTP requests against a local test server and checks how they end. A request makes progress
 * as the world steps its frames and is polled with Done(), so no call waits for the network. Tests
 * set up an answer with Serve, start a request, and step through Wait until it has ended. Held
 * answers keep a request open for as long as a test needs.
 */
#include "platform/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/LoopbackServer.h"
#include "support/TestWorld.h"

using namespace Platform;
using Testing::LoopbackServer;
using Testing::TestWorld;

namespace {

struct HttpFixture : ::testing::Test {
    TestWorld t;
    LoopbackServer server;

    // Steps frames until the request ends. The bound only keeps a broken transfer from hanging
    // the run; no working one comes near it, however loaded the machine.
    void Wait(HttpRequest& req) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!req.Done() && std::chrono::steady_clock::now() < deadline) {
            t.Step();
            // Frames alone may pass faster than the network, so each one gives the transfer a
            // little real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT returns from Wait alone, and the calling test goes on to its own checks.
        ASSERT_TRUE(req.Done()) << "request did not end: " << req.Url();
    }
};

TEST_F(HttpFixture, TextIsFetchedOverSeveralFramesAndPolled) {
    LoopbackServer::Answer promo{200, R"({"banners":[]})", "application/json"};
    // The server keeps the answer back until Release(), which makes the unfinished state below
    // certain and not a matter of timing.
    promo.held = true;
    server.Serve("/promo.json", promo);
    auto req = Http::GetText(server.Url("/promo.json"));
    // The server holds its answer: polls and frames go on without waiting for it.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_FALSE(req->Done());
        t.Step();
    }
    EXPECT_EQ(Http::Running(), 1u);
    // This has to come before Wait, since the answer cannot arrive while it is held.
    server.Release();
    Wait(*req);
    EXPECT_TRUE(req->Succeeded());
    EXPECT_EQ(req->Status(), 200);
    EXPECT_EQ(req->Body(), R"({"banners":[]})");
    EXPECT_EQ(req->Error(), "");
    EXPECT_EQ(Http::Running(), 0u);
    // Delivered once: later polls and frames leave the answer as it is.
    t.Step(3);
    EXPECT_TRUE(req->Done());
    EXPECT_EQ(req->Body(), R"({"banners":[]})");
    EXPECT_EQ(server.Hits(), 1);
}

TEST_F(HttpFixture, AnErrorStatusFailsWithItsStatusLine) {
    server.Serve("/gone", {404, "not here"});
    auto req = Http::GetText(server.Url("/gone"));
    Wait(*req);
    EXPECT_FALSE(req->Succeeded());
    EXPECT_EQ(req->Status(), 404);
    EXPECT_NE(req->Error().find("404"), std::string::npos) << req->Error();
    // The server did send a text with its 404, but a failed request does not hand it out.
    EXPECT_EQ(req->Body(), "");
}

TEST_F(HttpFixture, AServerThatNeverAnswersRunsIntoTheTimeout) {
    LoopbackServer::Answer never{200, "late"};
    never.held = true;  // until the test ends: only the time limit can end the request
    server.Serve("/slow", never);
    HttpOptions o;
    // Far below the 60 second bound in Wait, so the request's own limit is what ends it.
    o.timeoutMs = 150;
    auto req = Http::GetText(server.Url("/slow"), o);
    Wait(*req);
    EXPECT_FALSE(req->Succeeded());
    EXPECT_EQ(req->Error(), "request timed out");
}

TEST_F(HttpFixture, ABodyOverTheLimitFailsWithOrWithoutALength) {
    // With a length the excess can be known from the header. A chunked answer does not give one,
    // so it shows only as bytes arrive. Both must end in the same error.
    for (bool chunked : {false, true}) {
        LoopbackServer::Answer big{200, std::string(5000, 'x')};
        big.chunked = chunked;
        server.Serve("/big", big);
        HttpOptions o;
        o.maxBodyBytes = 1000;
        auto req = Http::GetText(server.Url("/big"), o);
        Wait(*req);
        EXPECT_FALSE(req->Succeeded()) << "chunked " << chunked;
        EXPECT_EQ(req->Error(), "response body over the size limit") << "chunked " << chunked;
        EXPECT_EQ(req->Body(), "");
    }
    // Exactly at the limit is fine.
    server.Serve("/fits", {200, std::string(1000, 'y')});
    HttpOptions o;
    o.maxBodyBytes = 1000;
    auto req = Http::GetText(server.Url("/fits"), o);
    Wait(*req);
    EXPECT_TRUE(req->Succeeded());
}

TEST_F(HttpFixture, ImagesAreDecodedAndABrokenImageFails) {
    // 3 x 2 pixels of 4 bytes each make the 24 bytes, all set to 200.
    DecodedImage img{3, 2, std::vector<std::uint8_t>(24, 200)};
    server.Serve("/icon1.png", {200, EncodePng(img), "image/png"});
    server.Serve("/broken.png", {200, "this is not an image", "image/png"});
    // The query is not part of the path given to Serve, and the image is still expected to be
    // found.
    auto good = Http::GetImage(server.Url("/icon1.png?raw=1"));
    auto bad = Http::GetImage(server.Url("/broken.png"));
    // Both requests are open at once, so the frames stepped here can move the second one along
    // too.
    Wait(*good);
    Wait(*bad);
    ASSERT_TRUE(good->Succeeded()) << good->Error();
    EXPECT_EQ(good->Image().width, 3);
    EXPECT_EQ(good->Image().height, 2);
    EXPECT_EQ(good->Image().rgba[0], 200);
    EXPECT_FALSE(bad->Succeeded());
    EXPECT_TRUE(bad->Image().Empty());
}

TEST_F(HttpFixture, ConnectionErrorsAndRefusedSchemesFail) {
    // The test relies on nothing listening on port 1 of this machine.
    auto closedPort = "http://127.0.0.1:1/";
    auto refused = Http::GetText(closedPort);
    auto fileScheme = Http::GetText("file:///etc/hostname");
    Wait(*refused);
    Wait(*fileScheme);
    EXPECT_FALSE(refused->Succeeded());
    // The wording is left open, and there just has to be one.
    EXPECT_FALSE(refused->Error().empty());
    EXPECT_FALSE(fileScheme->Succeeded());
    EXPECT_EQ(fileScheme->Body(), "");
}

TEST_F(HttpFixture, DroppingARequestCancelsIt) {
    LoopbackServer::Answer held{200, "late"};
    held.held = true;
    server.Serve("/slow", held);
    auto req = Http::GetText(server.Url("/slow"));
    req->Done();
    EXPECT_EQ(Http::Running(), 1u);
    req.reset();
    // The answer is still held, so it cannot be what brings the count to 0. One Advance after the
    // drop is enough.
    Http::Advance();
    EXPECT_EQ(Http::Running(), 0u);
}

}  // namespace
