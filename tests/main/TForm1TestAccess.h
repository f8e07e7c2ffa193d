#pragma once
// The main window's controls, as its tests reach them.

#include "main/TForm1.h"

namespace kurvano {

struct TForm1TestAccess {
    struct Controls {
        PlotWidget* Image1;
        QPushButton* Button1;
        SpinEdit* SpinEdit1;
        SpinEdit* SpinEdit2;
        QLabel* Label1;
        QLabel* Label2;
        QPushButton* Button2;
        QPushButton* Button3;
        RadioGroup* RadioGroup1;
        ReadoutWidget* Label3;
        QCheckBox* CheckBox1;
    };
    static Controls Of(const TForm1& form) {
        return {form.Image1,      form.Button1, form.SpinEdit1, form.SpinEdit2,
                form.Label1,      form.Label2,  form.Button2,   form.Button3,
                form.RadioGroup1, form.Label3,  form.CheckBox1};
    }
};

namespace testing {

// Shorthand for the tests.

inline TForm1TestAccess::Controls ControlsOf(const TForm1& form) {
    return TForm1TestAccess::Of(form);
}

} // namespace testing

} // namespace kurvano
