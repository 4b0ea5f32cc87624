#include "settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace settings_store {
namespace {
// Groups and keys are stored in lower case so that any spelling finds them;
// "/" would open a sub-group, so it is kept out of names.
QString name_of(const QString& name)
{
    QString n = name.toLower();
    n.replace(QLatin1Char('/'), QLatin1Char('_'));
    n.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return n;
}

QString path_key(const QString& section, const QString& key)
{
    return name_of(section) + QLatin1Char('/') + name_of(key);
}
} // namespace

QString file_of(const QString& application)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + QStringLiteral("/tavix/") + name_of(application) + QStringLiteral(".ini");
}

QString get(const QString& application, const QString& section, const QString& key, const QString& default_value)
{
    const QString file = file_of(application);
    if (!QFileInfo::exists(file))
        return default_value;
    QSettings store(file, QSettings::IniFormat);
    const QVariant v = store.value(path_key(section, key));
    if (!v.isValid())
        return default_value;
    return v.toString();
}

bool save(const QString& application, const QString& section, const QString& key, const QString& value)
{
    const QString file = file_of(application);
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    QSettings store(file, QSettings::IniFormat);
    store.setValue(path_key(section, key), value);
    store.sync();
    return store.status() == QSettings::NoError;
}

bool remove(const QString& application, const QString& section, const QString& key)
{
    const QString file = file_of(application);
    if (!QFileInfo::exists(file))
        return true;
    QSettings store(file, QSettings::IniFormat);
    store.remove(key.isEmpty() ? name_of(section) : path_key(section, key));
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace settings_store
