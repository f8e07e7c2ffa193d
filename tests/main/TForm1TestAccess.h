#pragma once
// The main window's controls, as its tests reach them.

#include "main/TForm1.h"

namespace kurvano {

struct TForm1TestAccess {
    // Each of the type the window declares it with.
    struct Controls {
        decltype(TForm1::Image1) Image1;
        decltype(TForm1::Button1) Button1;
        decltype(TForm1::SpinEdit1) SpinEdit1;
        decltype(TForm1::SpinEdit2) SpinEdit2;
        decltype(TForm1::Label1) Label1;
        decltype(TForm1::Label2) Label2;
        decltype(TForm1::Button2) Button2;
        decltype(TForm1::Button3) Button3;
        decltype(TForm1::RadioGroup1) RadioGroup1;
        decltype(TForm1::Label3) Label3;
        decltype(TForm1::CheckBox1) CheckBox1;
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
