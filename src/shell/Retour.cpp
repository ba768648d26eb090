#include "shell/Retour.h"

#include "runtime/Form.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"

#include <QPointer>

void RetourAuSommaireSansSon(rt::Form* ecran)
{
    // Showing the menu may run its activation, which pumps no events, but keep
    // a guard: the screen must still be there to be unloaded.
    QPointer<rt::Form> garde(ecran);
    rt::frm<frmSommaire>().Show();
    if (garde)
        garde->Unload();
}

void RetourAuSommaire(rt::Form* ecran)
{
    Module1::JouerSon(4);
    RetourAuSommaireSansSon(ecran);
}
