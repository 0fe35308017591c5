/*
 * Checks the text form of the protocol's messages in both directions. Each record writes itself
 * with toText(), and parsed() turns text back into a JSON object from which fromJson() fills a
 * record. Exact texts pin the field names, their order and their defaults, since the other side of
 * the connection depends on them. The last tests cover input that the parser has to refuse before
 * any record is filled.
 */
#include "engine/core/JsonText.h"
#include "game/testing/protocol/CapabilityReport.h"
#include "game/testing/protocol/Command.h"
#include "game/testing/protocol/CommandResponse.h"
#include "game/testing/protocol/InputEvent.h"
#include "game/testing/protocol/ObjectTreeResponse.h"
#include "support/NestedJson.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// A parse failure is recorded with its message, and an empty object is returned, so the calling
// test continues on defaults instead of reading an empty optional.
ProtocolValue parsed(const std::string& text) {
    std::string error;
    std::optional<ProtocolValue> json = ProtocolJson::parseObject(text, &error);
    EXPECT_TRUE(json) << error;
    return json.value_or(ProtocolValue::object());
}

TEST(ProtocolRecords, ADefaultCommandWritesEveryFieldInOrderCompact) {
    // Every field is written even when it holds its default. Floats show a decimal point (0.0) and
    // integers do not, and the selector's index starts at -1, so 0 stays usable as a real index.
    EXPECT_EQ(Command().toText(),
              R"({"protocolVersion":2,"type":"command","action":"","requestId":"",)"
              R"("selector":{"id":"","anchor":"","localId":"","text":"","dynamicKey":"","objectType":"","index":-1},)"
              R"("objectId":"","positionX":0.0,"positionY":0.0,"endPositionX":0.0,"endPositionY":0.0,)"
              R"("endObjectId":"","duration":0.0,"timeout":0,"preActionTimeoutMs":0,"postActionTimeoutMs":0,)"
              R"("targetType":"","methodName":"","methodArgs":[],"key":"","value":"","floatValue":0.0,)"
              R"("intValue":0,"sceneName":"","waitCondition":"","waitPollInterval":0.0,"minWaitMs":0,)"
              R"("gesture":{"gestureType":"","touchPoints":[],"scale":0.0,"rotation":0.0,"duration":0.0},"text":""})");
}

TEST(ProtocolRecords, MissingKeysKeepDefaultsAndOtherKindsAreIgnored) {
    // Fields of the wrong kind are mixed with good ones to show that one bad value does not spoil
    // the rest of the command.
    Command c = Command::fromJson(parsed(
        R"({"type":"command","action":"tap","selector":{"id":"play"},"duration":"long","timeout":2.5,)"
        R"("intValue":5000000000,"methodArgs":["a",3],"unknown":1,"gesture":{"touchPoints":[{"fingerId":1,"positionX":0.1}]}})"));
    EXPECT_EQ(c.action, "tap");
    EXPECT_EQ(c.selector.id, "play");
    EXPECT_EQ(c.selector.index, -1);
    EXPECT_EQ(c.protocolVersion, 2);
    EXPECT_EQ(c.requestId, "");
    EXPECT_EQ(c.duration, 0.0f);  // a text where a number belongs
    EXPECT_EQ(c.timeout, 0);      // a fraction for an int
    EXPECT_EQ(c.intValue, 0);     // out of the 32-bit range
    // The number becomes an empty text instead of being dropped, so later arguments keep their
    // positions.
    EXPECT_EQ(c.methodArgs, (std::vector<std::string>{"a", ""}));
    ASSERT_EQ(c.gesture.touchPoints.size(), 1u);
    EXPECT_EQ(c.gesture.touchPoints[0].fingerId, 1);
    EXPECT_FLOAT_EQ(c.gesture.touchPoints[0].positionX, 0.1f);
    // The selector's id comes first; objectId is used only once that id is empty.
    EXPECT_EQ(c.resolveTargetId(), "play");
    c.selector.id.clear();
    c.objectId = "fallback";
    EXPECT_EQ(c.resolveTargetId(), "fallback");
}

TEST(ProtocolRecords, ACommandSurvivesItsOwnText) {
    Command c;
    c.action = "callMethod";
    c.requestId = "req_7";
    c.positionX = 0.1f;
    c.endPositionY = -300.0f;
    c.methodArgs = {"1", "two \"quoted\" ü"};
    c.gesture.gestureType = "pinch";
    c.gesture.touchPoints = {TouchPoint{0, 10.5f, 20.0f}, TouchPoint{1, 30.0f, 40.25f}};
    Command back = Command::fromJson(parsed(c.toText()));
    // Comparing the two texts covers every field at once, including those left at their defaults.
    EXPECT_EQ(back.toText(), c.toText());
    // 0.1f has no exact binary form, so printing it widened to a double would give a long row of
    // digits.
    EXPECT_NE(c.toText().find(R"("positionX":0.1,)"), std::string::npos) << "floats print their shortest text";
}

TEST(ProtocolRecords, AFailureAnswerRepeatsItsMessageAndCarriesEmptyDiagnostics) {
    Command c;
    c.action = "tap";
    c.requestId = "req_3";
    CommandResponse failed = CommandResponse::failure(c, "NOT_FOUND", "no object 'x'");
    // The message appears twice, as "errorMessage" and as the closing "error", and the diagnostics
    // block is present though nothing filled it.
    EXPECT_EQ(failed.toText(),
              R"({"protocolVersion":2,"type":"response","action":"tap","requestId":"req_3","success":false,)"
              R"("errorCode":"NOT_FOUND","errorMessage":"no object 'x'","data":"",)"
              R"("diagnostics":{"resolvedTarget":"","activeCamera":"","adapterUsed":"","executionTimeMs":0.0,"warnings":[]},)"
              R"("error":"no object 'x'"})");
    CommandResponse ok = CommandResponse::ok(c, "42");
    EXPECT_TRUE(ok.success);
    EXPECT_EQ(ok.error, "");
    EXPECT_EQ(ok.errorCode, "");
    EXPECT_EQ(CommandResponse::fromJson(parsed(ok.toText())).data, "42");
}

TEST(ProtocolRecords, TheCapabilityReportListsTwentyActionsWithoutARequestId) {
    CapabilityReport report;
    report.activeScene = "Main";
    const ProtocolValue json = parsed(report.toText());
    EXPECT_EQ(json["type"], "capabilities");
    EXPECT_EQ(json["action"], "capabilities");
    EXPECT_EQ(json["requestId"], "");
    EXPECT_EQ(json["pluginVersion"], "0.1.0");
    EXPECT_EQ(json["registeredAdapters"], ProtocolValue::array());
    EXPECT_EQ(json["hasInputSystem"], true);
    // The size is asserted first so that the indexes below exist. The checked positions tie down
    // the order, so a new action inserted in the middle shows up here.
    ASSERT_EQ(json["supportedActions"].size(), 22u);
    EXPECT_EQ(json["supportedActions"][0], "tap");
    EXPECT_EQ(json["supportedActions"][7], "waitForCondition");
    EXPECT_EQ(json["supportedActions"][19], "rotate");
    EXPECT_EQ(json["supportedActions"][20], "pointerMove");
    EXPECT_EQ(json["supportedActions"][21], "wait");
}

TEST(ProtocolRecords, TreeAndInputMessagesKeepTheirKeyOrderAndLongTimestamps) {
    ObjectTreeResponse tree;
    ObjectInfo info;
    info.id = "main-menu--play";
    info.active = true;
    tree.objects = {info};
    EXPECT_EQ(tree.toText(),
              R"({"protocolVersion":2,"type":"objectTree","action":"objectTree","requestId":"","objects":[)"
              R"({"id":"main-menu--play","name":"","type":"","active":true,"positionX":0.0,"positionY":0.0,)"
              R"("anchorId":"","localId":"","dynamicKey":"","displayText":"","objectRole":"","debugPath":"","alpha":1.0}]})");
    // An entry from a server that sends no alpha reads as opaque; a sent one is kept.
    EXPECT_EQ(ObjectInfo::fromJson(parsed(R"({"id":"a"})")).alpha, 1.0f);
    // 0.25 is exact in binary, so plain equality is enough.
    EXPECT_EQ(ObjectInfo::fromJson(parsed(R"({"id":"a","alpha":0.25})")).alpha, 0.25f);

    InputEvent input;
    input.action = "swipe";
    // This value needs more than 32 bits and more digits than a float can hold, so it must stay a
    // 64-bit integer throughout.
    input.timestamp = 1767000000123;
    InputEvent back = InputEvent::fromJson(parsed(input.toText()));
    EXPECT_EQ(back.timestamp, 1767000000123);
    EXPECT_EQ(back.type, "input");
    // rfind with position 0 can match only at the start, so the result 0 means that the text
    // begins with these fields.
    EXPECT_EQ(input.toText().rfind(R"({"protocolVersion":2,"type":"input","action":"swipe","requestId":"","objectId":"")", 0), 0u);
}

TEST(ProtocolRecords, TextThatIsNotAJsonObjectIsRefused) {
    // The array and the quoted word are valid JSON but not objects; the others are empty, cut off
    // or malformed. Each must also leave an error text.
    for (const char* text : {"", "{", "[1,2]", "\"command\"", "{\"type\":}", "nul"}) {
        std::string error;
        EXPECT_FALSE(ProtocolJson::parseObject(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(ProtocolRecords, AMessageNestedDeeperThanTheLimitIsRefusedWithOneLine) {
    // The very deep inputs show that the depth is limited during parsing, before recursion could
    // exhaust the stack. The third input is one level over the limit, 65 against 64, and fixes the
    // exact edge.
    for (const std::string& text : {R"({"type":"command","methodArgs":)" + test_support::nestedArrays(200'000) + "}",
                                    test_support::nestedObjects(200'000), test_support::nestedObjects(engine::JsonText::kDataDepth + 1)}) {
        std::string error;
        EXPECT_FALSE(ProtocolJson::parseObject(text, &error));
        EXPECT_EQ(error, "message: nested deeper than 64 levels; refused");
    }
    // The error pointer may be null when the caller does not want the message.
    EXPECT_TRUE(ProtocolJson::parseObject(test_support::nestedObjects(engine::JsonText::kDataDepth), nullptr)) << "the limit itself reads";
}

} // namespace
} // namespace game::testing
