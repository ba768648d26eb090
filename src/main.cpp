#include "runtime/Application.h"
#include "runtime/RuntimeError.h"
#include "shell/Module1.h"

int main(int argc, char** argv)
{
    rt::Application app(argc, argv);
    try {
        Module1::Demarrer();
    } catch (const rt::RuntimeError& error) {
        rt::reportAndEnd(error);
    }
    return app.exec();
}
