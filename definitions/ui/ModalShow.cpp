#include "definitions/ui/ModalShow.h"

#include <QPointer>

namespace modal_show {

namespace {
Driver& driver()
{
    static Driver current;
    return current;
}
}  // namespace

int exec(QDialog& window)
{
    if (!driver())
        return window.exec();

    QPointer<QDialog> open = &window;
    bool finished = false;
    const auto connection = QObject::connect(&window, &QDialog::finished, [&finished] { finished = true; });
    driver()(window);
    if (!open)
        return QDialog::Rejected;
    QObject::disconnect(connection);
    if (!finished)
        window.reject();
    return window.result();
}

void setDriver(Driver newDriver)
{
    driver() = std::move(newDriver);
}

}  // namespace modal_show
