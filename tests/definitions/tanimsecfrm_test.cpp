#include <QApplication>
#include <QTimer>

#include "tests/definitions/UserWindowsFixture.h"

namespace {

using ChooserTest = UserWindowsFixture;

// The status and user buttons open their lists filled and modal over the
// chooser; each list's KAPAT unloads it and leaves the chooser open.
TEST_F(ChooserTest, StatusAndUserButtonsOpenTheirListsModally)
{
    addUser("ALİ", "1234");
    modal_show::setDriver({});
    struct Case {
        const char* button;
        const char* list;
        int rows;
    };
    const Case cases[] = {{"Button2", "cek_durumlari", 8}, {"Button3", "sistem_user", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        int rowsWhileShown = -1;
        bool modal = false;
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            shown = window->objectName();
            modal = window->isModal() && window->isVisible();
            rowsWhileShown = child<ListView>(*window, "ListView1")->rowCount();
            child<QPushButton>(*window, "Button4")->click();
        });
        control<tanimsecfrm, QPushButton>(c.button)->click();
        EXPECT_EQ(shown, c.list);
        EXPECT_TRUE(modal);
        EXPECT_EQ(rowsWhileShown, c.rows);
        EXPECT_TRUE(formLoaded<tanimsecfrm>());
    }
    EXPECT_FALSE(formLoaded<cek_durumlari>());
    EXPECT_FALSE(formLoaded<sistem_user>());
}

}  // namespace
