#include <QApplication>

#include "buildsettings.h"
#include "common/ui/application.h"
#include "common/ui/slip.h"
#include "shell/Form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quorvil::initApplication(app);
    // A slip of the program stops the reference build, and is reported in
    // the packaged build, which goes on (slip.h).
    quorvil::setSlipHandling(quorvil::programSlipHandling(quorvil::build::kPackaged));
    auto* main = new Form1();
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    return app.exec();
}
