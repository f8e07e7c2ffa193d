// The program entry: the application and its settings, the main window and
// the hidden help window, and the event loop until the main window closes.

#include "help/TForm2.h"
#include "main/EngineState.h"
#include "main/TForm1.h"
#include "platform/Application.h"
#include "platform/UtcTimeOfDayClock.h"

#include <QObject>

int main(int argc, char** argv) {
    using namespace kurvano;

    Application app(argc, argv);
    SetUpApplication();

    const UtcTimeOfDayClock clock;
    EngineState& engine = ProgramEngine();
    TForm1 form1(engine, clock);
    TForm2 form2(engine.Plot, engine.Newton);
    form1.SetHelpWindow(&form2);

    // Closing the main window (Exit, Esc, the close box, Alt+F4) ends the run.
    QObject::connect(&form1, &QDialog::finished, &app, &QCoreApplication::quit);
    form1.show();
    return Application::exec();
}
