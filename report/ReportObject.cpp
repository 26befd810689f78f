#include "report/ReportObject.h"

ReportObject::ReportObject(QString className, QString name) : className_(std::move(className)), name_(std::move(name))
{
}

bool ReportObject::is(const QString& className) const
{
    return className_.compare(className, Qt::CaseInsensitive) == 0;
}

ReportObject* ReportObject::addChild(std::unique_ptr<ReportObject> child)
{
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

QString ReportObject::property(const QString& key, const QString& fallback) const
{
    for (const auto& [name, value] : properties_) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return fallback;
}

double ReportObject::number(const QString& key, double fallback) const
{
    bool ok = false;
    const double value = property(key).trimmed().toDouble(&ok);
    return ok ? value : fallback;
}

bool ReportObject::flag(const QString& key, bool fallback) const
{
    const QString value = property(key).trimmed();
    if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || value == QLatin1String("1"))
        return true;
    if (value.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || value == QLatin1String("0"))
        return false;
    return fallback;
}

void ReportObject::setProperty(const QString& key, const QString& value)
{
    for (auto& entry : properties_) {
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return;
        }
    }
    properties_.append({key, value});
}

ReportObject* ReportObject::find(const QString& name)
{
    if (name_.compare(name, Qt::CaseInsensitive) == 0)
        return this;
    for (const auto& child : children_) {
        if (ReportObject* found = child->find(name))
            return found;
    }
    return nullptr;
}

const ReportObject* ReportObject::find(const QString& name) const
{
    return const_cast<ReportObject*>(this)->find(name);
}
