/*
 * Reads one value from the per-user store under section/key. A missing key, which toString turns
 * into empty text, is treated like an empty one.
 */
#include "services/settings.h"

#include <QSettings>

namespace obrix::services {

QString readUserSetting(const QString& section, const QString& key, const QString& fallback) {
    const QSettings settings(QStringLiteral("Obrix"), QStringLiteral("Obrix"));
    const QString value = settings.value(section + QLatin1Char('/') + key).toString();
    return value.isEmpty() ? fallback : value;
}

} // namespace obrix::services
