// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/Fenetre.h"

#include "shell/frmSommaire.h"

void PreparerEcran(rt::Form* ecran, rt::Form::Border bord, const QString& titre, Place place)
{
    ecran->setBorder(bord);
    ecran->setClientSizeTw(9600, 7200);
    ecran->setCaption(titre);
    if (place == Place::CommeLeSommaire && rt::isLoaded<frmSommaire>())
        ecran->move(rt::frm<frmSommaire>().pos());
    else if (place != Place::Libre)
        rt::auCentre(ecran);
}
