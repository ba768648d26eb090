// SPDX-License-Identifier: GPL-2.0-or-later
#include "readers/frmMode.h"

#include "controls/BoutonEcouter.h"
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "controls/FXSnd.h"
#include "controls/ImageList.h"
#include "controls/Toolbar.h"
#include "readers/Lecteurs.h"
#include "runtime/Files.h"
#include "shell/Fenetre.h"
#include "shell/Module1.h"
#include "shell/Module2.h"
#include "shell/Retour.h"

using namespace Module1;

namespace {
constexpr rt::Long kJaune = 65535;

struct Costume {
    const char* cle;
    int taille;  // points
    const char* texte;
};
// One paragraph per state, in the toolbar's order; the label wraps them.
const Costume kCostumes[15] = {
    {"Allemagne", 12,
     "Les Allemands préfèrent avoir des vêtements décontractés et pratiques\u00A0: un jean, un pull "
     "chaud et de bonnes chaussures pour la marche. Ils aiment bien les tenues de sport et les vestes "
     "contre la pluie. Chaque région a son costume de fête. Dans trois villages de Forêt-Noire, les "
     "femmes portent le \"Bollenhut\", un chapeau de paille blanc orné de quatorze gros pompons de "
     "laine rouges, avec une robe noire. Les hommes mettent un long habit noir, un gilet rouge et un "
     "large chapeau noir. En Bavière, on porte la culotte de cuir."},
    {"Autriche", 12,
     "Les Autrichiens suivent la mode européenne. Pourtant ils gardent un goût très vif pour leur "
     "habit traditionnel, qu'on appelle \"Tracht\". Les jours de fête, les femmes portent le "
     "\"Dirndl\" et les hommes une veste grise en \"Loden\", une laine épaisse et chaude qui protège "
     "bien du froid des montagnes, avec de beaux boutons de corne et un col vert."},
    {"Belgique", 14,
     "Les Belges suivent les modes européennes. À Binche, au carnaval, les Gilles dansent en chapeau "
     "de plumes."},
    {"Danemark", 14,
     "Les Danois préfèrent s'habiller avec des vêtements simples et confortables, aux tons clairs, "
     "qui les protègent bien du vent et de la pluie glacée."},
    {"Espagne", 13,
     "Les Espagnols aiment être bien habillés. Le dimanche, les familles mettent leurs beaux habits "
     "pour se promener. En Andalousie, pendant la feria, les femmes portent la robe de flamenco, "
     "longue et pleine de volants, avec un châle à franges et une fleur dans les cheveux. Les hommes "
     "portent un chapeau plat à large bord."},
    {"Finlande", 12,
     "Les vêtements des Finlandais sont portés pour affronter un hiver long et froid\u00A0: bonnets, "
     "moufles, grosses bottes, manteaux fourrés et combinaisons pour les enfants. En été, on choisit "
     "des habits légers aux motifs gais. Le costume national, une jupe rayée, un gilet brodé et une "
     "coiffe, se porte lors des grandes fêtes. Dans le Grand Nord, les Sames portent une tunique "
     "bleue bordée de rouge et de jaune, et des chaussures de cuir de renne à la pointe relevée. Les "
     "Finlandais aiment aussi le design."},
    {"France", 12,
     "Les Français sont préoccupés par leur apparence et suivent la mode de près. Paris est l'une des "
     "capitales de la haute couture\u00A0: chaque saison, les défilés y présentent les nouvelles "
     "collections. Dans la rue, on voit plutôt des tenues simples mais élégantes. Les costumes "
     "régionaux, comme la coiffe bretonne, sortent pour les fêtes."},
    {"Royaume-Uni", 12,
     "Les Anglais respectent les coutumes et aiment les tenues classiques\u00A0: le costume, la "
     "cravate, l'imperméable, le parapluie. Les écoliers portent presque tous un uniforme, avec une "
     "veste aux couleurs de leur école. En Écosse, pour les fêtes et les mariages, les hommes mettent "
     "le kilt, une jupe de laine à carreaux, le tartan, dont les couleurs sont celles de leur "
     "famille."},
    {"Grèce", 14,
     "Les Grecs portent des tenues traditionnelles surtout lors des grandes fêtes. Les gardes devant "
     "le Parlement d'Athènes ont une jupe blanche plissée, la fustanelle, et des chaussures rouges "
     "ornées d'un gros pompon noir."},
    {"Irlande", 14,
     "Les Irlandais ne se distinguent guère des autres Européens. Ils aiment les gros pulls de laine "
     "des îles d'Aran, tricotés à la main."},
    {"Italie", 14,
     "Milan est la principale ville de la mode en Italie. Au carnaval de Venise, on se déguise avec "
     "une longue cape noire, un chapeau tricorne et un masque blanc."},
    {"Luxembourg", 14,
     "Les Luxembourgeois suivent la mode européenne. À Echternach, on danse à la procession en "
     "chemises blanches."},
    {"Pays-Bas", 14,
     "Les Néerlandais sont attirés par le modèle américain\u00A0: jeans, baskets, sweat-shirts. Ils "
     "roulent à vélo par tous les temps et portent des vêtements pratiques. Dans quelques villages de "
     "pêcheurs, on voit encore des femmes en coiffe de dentelle et des hommes en pantalon bouffant, "
     "chaussés de \"klompen\", les sabots de bois peints aux couleurs vives."},
    {"Portugal", 12,
     "Les Portugais s'habillent de manière classique. Ils aiment les vêtements sobres et de bonne "
     "qualité, aux couleurs foncées. Dans les campagnes, les femmes âgées portent souvent du noir. "
     "Les costumes traditionnels sont très colorés\u00A0: dans le Minho, au nord, les femmes mettent "
     "une jupe rouge, un tablier brodé, un foulard et de lourds colliers d'or filigrané. À Nazaré, "
     "près de la mer, les femmes portent sept jupons superposés. Les gardiens de taureaux du Ribatejo "
     "ont un bonnet vert et rouge et un gilet rouge."},
    {"Suède", 14,
     "Les costumes traditionnels changent pour les fêtes d'une province à l'autre. On les met à la "
     "Saint-Jean."},
};

const Costume* costume(const QString& key)
{
    for (const Costume& c : kCostumes)
        if (key == QString::fromUtf8(c.cle))
            return &c;
    return nullptr;
}

// A thin yellow bar: a one-pixel picture that the label repeats.
QImage barre()
{
    QImage img(1, 1, QImage::Format_RGB32);
    img.fill(QColor(255, 255, 0));
    return img;
}
}

frmMode::frmMode()
{
    PreparerEcran(this, Border::None, QStringLiteral("Orbalis"));

    ImageList1 = new ImageList(this);
    Lecteurs::remplirDrapeaux(ImageList1);
    Bouton = new Toolbar(this);
    Bouton->setImageList(ImageList1);
    Lecteurs::ajouterBoutons(Bouton);
    rt::placeTw(Bouton, 0, 0, 9600, 750);

    FXMode = new FXLabel(this);
    FXMode->setFont(controls::FontSpec{QStringLiteral("Arial"), 27.75, true});
    FXMode->setForeColor(kJaune);
    FXMode->setCaption(QStringLiteral("A la mode... Europééenne"));
    FXMode->setAnimationCount(1);
    FXMode->setAnimated(true);
    rt::placeTw(FXMode, 4050, 1245, 5055, 4965);
    FXMode->setVisible(false);

    FXLabel1 = new FXLabel(this);
    FXLabel1->setBackPicture(barre());
    rt::placeTw(FXLabel1, 4005, 1140, 5130, 105);
    FXLabel1->setVisible(false);
    FXLabel2 = new FXLabel(this);
    FXLabel2->setBackPicture(barre());
    rt::placeTw(FXLabel2, 4020, 6240, 5130, 105);
    FXLabel2->setVisible(false);

    new BoutonEcouter(this, 611, 88, FXMode);  // at the text's top right
    Imagemode = new FXShape(this);
    rt::placeTw(Imagemode, 30, 765, 3495, 6435);
    Imagemode->setVisible(false);

    FXSnd1 = new FXSnd(this);

    rt::on(Bouton, &Toolbar::ButtonClick, this, &frmMode::Bouton_ButtonClick);
    rt::on(FXMode, &FXLabel::Notify, this, &frmMode::FXMode_Notify);
}

void frmMode::Form_Load()
{
    Module2::AuPremierPlan(this);
    setPicture(rt::loadPicture(Chemin + QStringLiteral("\\Mode\\Personnages.gif")));
    FXMode->setAnimationStyle(FXLabel::AnimationBounce);
    // Started once here, stopped only by the unload.
    FXSnd1->setFileName(Chemin + QStringLiteral("\\Mode\\Music.mid"));
    FXSnd1->setCommand(FXSnd::CommandPlay);
}

void frmMode::Form_Activate()
{
    Imagemode->Refresh();
    Imagemode->setPictureEffect(FXShape::PictureEffectDissolve);
    Imagemode->setPictureEffectParam(200);
    Refresh();
    FXMode->setVisible(true);
}

void frmMode::Form_Unload(int&) { FXSnd1->setCommand(FXSnd::CommandStop); }

void frmMode::FXMode_Notify()
{
    FXLabel1->setVisible(true);
    FXLabel2->setVisible(true);
}

void frmMode::Bouton_ButtonClick(ToolbarButton* Button)
{
    JouerSon(1);
    rt::DoEvents();
    FXLabel1->setVisible(false);
    FXLabel2->setVisible(false);
    Imagemode->setVisible(true);
    const QString key = Button->Key();
    if (const Costume* c = costume(key)) {
        FXMode->setForeColor(kJaune);
        // Only Allemagne sets the shadow, which then stays for the visit.
        if (key == QStringLiteral("Allemagne"))
            FXMode->setTextStyle(FXLabel::TextStyleShadow);
        FXMode->Font().setSize(c->taille);
        FXMode->setCaption(QString::fromUtf8(c->texte));
    } else if (key == QStringLiteral("Retour")) {
        RetourAuSommaire(this, Son::Quatre, Attente::Oui);
    }
    // The return button is the sixteenth: the unloaded window is left alone.
    const int index = Button->Index();
    if (index >= 0 && index <= 15)
        Imagemode->setPicture(rt::loadPicture(Chemin + QStringLiteral("\\Mode\\") + key + QStringLiteral(".gif")));
}

// Escape is the toolbar's "Retour".
void frmMode::keyEscape() { Bouton->clickKey(QStringLiteral("Retour")); }
