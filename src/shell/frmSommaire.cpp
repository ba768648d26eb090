#include "shell/frmSommaire.h"

#include "runtime/Files.h"
#include "shell/Module1.h"

using namespace Module1;

frmSommaire::frmSommaire()
{
    setBorder(Border::None);
    setClientSize(640, 480);
}

void frmSommaire::Form_Load()
{
    setPicture(rt::loadPicture(Chemin + QStringLiteral("\\Sommaire\\sommaire.gif")));
    for (int n = 1; n <= 6; ++n)
        Sons(n) = LireFichier(Chemin + QStringLiteral("\\Media\\son") + QString::number(n) + QStringLiteral(".wav"));
}
