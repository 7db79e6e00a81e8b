#include "gui/main/UpdateReminder.h"

#include <QSettings>

namespace vtx::gui {

namespace {
const QString kKey = QStringLiteral("LastUpdate");
const QString kFormat = QStringLiteral("yyyy-MM-dd");
} // namespace

QSettings* UpdateReminder::openStore(QObject* parent)
{
    return new QSettings(QStringLiteral("Kestwell"), QStringLiteral("Vantrix Studio"), parent);
}

QDate UpdateReminder::readLastUpdate(QSettings& store, const QDate& today)
{
    if (store.status() != QSettings::NoError)
        return {};
    if (!store.contains(kKey)) {
        store.setValue(kKey, today.toString(kFormat));
        store.sync();
        return today;
    }
    return QDate::fromString(store.value(kKey).toString(), kFormat);
}

void UpdateReminder::storeLastUpdate(QSettings& store, const QDate& today)
{
    const QDate stored = QDate::fromString(store.value(kKey).toString(), kFormat);
    if (!store.contains(kKey) || !stored.isValid() || stored.addDays(kReminderDays) < today) {
        store.setValue(kKey, today.toString(kFormat));
        store.sync();
    }
}

bool UpdateReminder::reminderDue(const QDate& last, const QDate& today)
{
    if (!last.isValid())
        return true;
    return last.addDays(kReminderDays) < today;
}

} // namespace vtx::gui
