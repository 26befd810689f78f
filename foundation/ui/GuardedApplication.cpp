#include "foundation/ui/GuardedApplication.h"

#include <QFont>
#include <QtDebug>
#include <new>
#include <system_error>

#include "foundation/core/access/DataError.h"
#include "foundation/ui/MessageBox.h"

namespace {

bool outOfMemory(const std::exception& failure)
{
    return dynamic_cast<const std::bad_alloc*>(&failure) != nullptr;
}

// The system refused a thread, a file or memory: a user's limits, or too many programs at once.
bool outOfResources(const std::exception& failure)
{
    const auto* system = dynamic_cast<const std::system_error*>(&failure);
    if (!system)
        return false;
    for (const std::errc refusal : {std::errc::resource_unavailable_try_again, std::errc::not_enough_memory,
                                    std::errc::too_many_files_open, std::errc::too_many_files_open_in_system})
        if (system->code() == std::make_error_condition(refusal))
            return true;
    return false;
}

struct Kind {
    bool (*matches)(const std::exception&);
    const char* text;
};

// What a person is told of a failure that is no data error, by its kind; the first that matches.
const Kind kKinds[] = {
    {outOfMemory, "BELLEK YETERSİZ: İŞLEM TAMAMLANAMADI. AÇIK PROGRAMLARDAN BAZILARINI KAPATIP TEKRAR DENEYİN."},
    {outOfResources,
     "SİSTEM KAYNAKLARI YETERSİZ: İŞLEM TAMAMLANAMADI. AÇIK PROGRAMLARDAN BAZILARINI KAPATIP TEKRAR DENEYİN."},
    {[](const std::exception&) { return true; }, "BEKLENMEYEN BİR HATA OLUŞTU: İŞLEM TAMAMLANAMADI."},
};

QString textOf(const std::exception& failure)
{
    for (const Kind& kind : kKinds) {
        if (kind.matches(failure))
            return QString::fromUtf8(kind.text);
    }
    return {};
}

}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    keepTurkishLettersReadable(*this);
}

void keepTurkishLettersReadable(QApplication& application)
{
    QFont font = application.font();
    font.setHintingPreference(QFont::PreferNoHinting);
    application.setFont(font);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    return deliverGuarded([&] { return QApplication::notify(receiver, event); });
}

void GuardedApplication::tell(const std::exception& failure)
{
    if (const auto* error = dynamic_cast<const DataError*>(&failure)) {
        message_box::showError(*error);
        return;
    }
    // For whoever looks into it; the person reads what it means for them.
    qWarning("%s", failure.what());
    message_box::showError(DataError(textOf(failure)));
}
