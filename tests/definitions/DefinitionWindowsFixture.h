#pragma once

#include <QPushButton>
#include <QStringList>

#include "foundation/listview/ListView.h"
#include "foundation/ui/Forms.h"
#include "tests/common/MessageBoxFixture.h"
#include "tests/common/WindowDriving.h"

// The definition windows worked through the named controls of their one
// instance each (form<Form>()), message boxes recorded.
class DefinitionWindowsFixture : public MessageBoxFixture {
protected:
    template <class Form, class Control = QWidget>
    Control* control(const char* name)
    {
        return child<Control>(form<Form>(), name);
    }
    template <class Form>
    void click(const char* button)
    {
        control<Form, QPushButton>(button)->click();
    }
    template <class Form>
    ListView* list()
    {
        return control<Form, ListView>("ListView1");
    }
    // The texts of the window's list, top to bottom.
    template <class Form>
    QStringList rows()
    {
        QStringList texts;
        for (int row = 1; row <= list<Form>()->rowCount(); ++row)
            texts << list<Form>()->text(row);
        return texts;
    }
};
