/*
 * Drives powerOffAfterSaving through each save result and each answer a power service can give. It
 * checks that saving runs exactly once, that a switch-off request is sent only after a successful
 * save and a Yes or Challenge answer, and that the caller gets exactly one notice, empty when the
 * request goes through. A FakePowerService is set up for each case and counts the requests it
 * receives; the second test runs the same call on NoPowerService.
 */
#include <gtest/gtest.h>

#include <QString>

#include <optional>
#include <vector>

#include "platform/poweroff.h"
#include "support/fakepower.h"

namespace {

using numira::platform::PowerAnswer;
using numira::testing::FakePowerService;

TEST(PowerOffAfterSaving, SavesFirstAndSwitchesOffOnlyWhenTheSystemAgrees) {
  struct Case {
    const char* name;
    std::optional<QString> saveFailure;  // the reason a save failed, none when all saved
    PowerAnswer answer;
    QString answerWhy;
    bool accepts;
    QString refusal;
    // Switch-off requests the fake must have counted: 1 for Yes and Challenge, even when the
    // request is then refused, and 0 otherwise.
    int requests;
    QString notice;
  };
  const Case cases[] = {
      {"save fails", QStringLiteral("NOTAS.XML"), PowerAnswer::Yes, {}, true, {}, 0,
       QStringLiteral("No se apaga el equipo: no se pudo guardar NOTAS.XML")},
      {"yes, accepted", std::nullopt, PowerAnswer::Yes, {}, true, {}, 1, QString()},
      {"challenge, accepted", std::nullopt, PowerAnswer::Challenge, {}, true, {}, 1, QString()},
      {"no", std::nullopt, PowerAnswer::No, QStringLiteral("no"), true, {}, 0,
       QStringLiteral("No se apaga el equipo: el sistema no lo autoriza")},
      {"not available", std::nullopt, PowerAnswer::NotAvailable, QStringLiteral("na"), true, {}, 0,
       QStringLiteral("No se apaga el equipo: el sistema no lo autoriza")},
      {"absent", std::nullopt, PowerAnswer::Absent, QStringLiteral("The name is not activatable"), true, {}, 0,
       QStringLiteral("No se apaga el equipo: el sistema no ofrece el apagado (The name is not activatable)")},
      {"refused", std::nullopt, PowerAnswer::Challenge, {}, false, QStringLiteral("Interactive authentication required."),
       1, QStringLiteral("No se apaga el equipo: Interactive authentication required.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePowerService power;
    power.answer = c.answer;
    power.answerWhy = c.answerWhy;
    power.accepts = c.accepts;
    power.refusal = c.refusal;
    int saves = 0;
    // Writes a reason only when it fails; with no saveFailure every file counts as saved.
    const auto saveAll = [&](QString* why) {
      ++saves;
      if (!c.saveFailure) return true;
      *why = *c.saveFailure;
      return false;
    };
    std::vector<QString> notices;
    numira::platform::powerOffAfterSaving(saveAll, power, [&](const QString& notice) { notices.push_back(notice); });
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(power.powerOffRequests, c.requests);
    // A notice arrives on every path, an empty one when the switch-off was requested and accepted.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], c.notice);
  }
}

// The service every program but the calculator gets never switches anything off.
TEST(PowerOffAfterSaving, TheNoPowerServiceNeverSwitchesOff) {
  numira::platform::NoPowerService power;
  QString notice;
  numira::platform::powerOffAfterSaving([](QString*) { return true; }, power,
                                        [&](const QString& text) { notice = text; });
  // NoPowerService answers like an absent service, so the notice carries its reason in brackets.
  EXPECT_TRUE(notice.startsWith(QStringLiteral("No se apaga el equipo: el sistema no ofrece el apagado (")));
  bool refused = false;
  // Called directly, its powerOff still answers, with failure and a non-empty reason.
  power.powerOff([&](bool ok, const QString& why) { refused = !ok && !why.isEmpty(); });
  EXPECT_TRUE(refused);
}

}  // namespace
