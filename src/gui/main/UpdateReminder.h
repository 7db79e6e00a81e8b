#pragma once
// The date on which the user last looked for a program update ("LastUpdate", "yyyy-mm-dd"), kept in
// the user's settings store under Kestwell / Vantrix Studio, and the 30-day reminder rule.

#include <QDate>

class QSettings;

namespace vtx::gui {

class UpdateReminder {
public:
    static constexpr int kReminderDays = 30;

    // The settings store that holds "LastUpdate" in production.
    static QSettings* openStore(QObject* parent = nullptr);

    // The stored date. A store that cannot be read gives an invalid date (so the reminder shows); a
    // missing value is written as today and today is returned.
    static QDate readLastUpdate(QSettings& store, const QDate& today);
    // Writes today when the value is missing or older than 30 days.
    static void storeLastUpdate(QSettings& store, const QDate& today);
    // True when last + 30 days lies before today; an invalid date is always due.
    static bool reminderDue(const QDate& last, const QDate& today);
};

} // namespace vtx::gui
