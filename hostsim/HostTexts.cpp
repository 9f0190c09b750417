#include "hostsim/HostTexts.h"

#include <array>

namespace sim {

namespace {

struct Pair
{
    std::u16string english, french;
};

const std::array<Pair, size_t(Text::Count)>& Table()
{
    static const std::array<Pair, size_t(Text::Count)> table = {{
        {u"Batch process", u"Traitement par lot"},
        {u"Execute", u"Exécuter"},
        {u"Same folder as source", u"Même dossier que la source"},
        {u"Rename", u"Renommer"},
        {u"Hand over to external editor", u"Transférer vers un éditeur externe"},
        {u"Output folder:", u"Dossier de sortie :"},
        {u"Files:", u"Fichiers :"},
        {u"Suffix:", u"Suffixe :"},
        {u"Recipe file (*.vrd)", u"Fichier recette (*.vrd)"},
        {u"Picture style file (*.pf2)", u"Fichier style d'image (*.pf2)"},
        {u"All files (*.*)", u"Tous les fichiers (*.*)"},
        {u"Save recipe", u"Enregistrer la recette"},
        {u"Load recipe", u"Charger une recette"},
        {u"Open picture style", u"Ouvrir un style d'image"},
        {u"Custom", u"Personnalisé"},
        {u"Color adjustment", u"Réglage des couleurs"},
        {u"Hue", u"Teinte"},
        {u"Strength", u"Intensité"},
        {u" - Edit image", u" - Modifier l'image"},
        {u"OK", u"OK"},
        {u"Cancel", u"Annuler"},
        {u"Load...", u"Charger..."},
        {u"File name:", u"Nom du fichier :"},
        {u"Error", u"Erreur"},
        {u"The file exists already. Replace it?", u"Le fichier existe déjà. Le remplacer ?"},
        {u"The folder does not exist.", u"Le dossier n'existe pas."},
        {u"The file cannot be read.", u"Impossible de lire le fichier."},
        {u"The file cannot be written.", u"Impossible d'écrire le fichier."},
    }};
    return table;
}

} // namespace

const std::u16string& HostText(Text text, bool french)
{
    const Pair& pair = Table()[size_t(text)];
    return french ? pair.french : pair.english;
}

const char16_t* const* MenuTexts::Bar(bool french)
{
    static const char16_t* const english[] = {u"&File", u"&Edit", u"&View", u"&Tools", u"&Help"};
    static const char16_t* const frenchBar[] = {u"&Fichier", u"&Edition", u"&Affichage", u"&Outils", u"&Aide"};
    return french ? frenchBar : english;
}

const char16_t* const* MenuTexts::EditItems(bool french)
{
    static const char16_t* const english[] = {u"&Undo",
                                              nullptr,
                                              u"Cu&t",
                                              u"&Copy",
                                              u"&Paste",
                                              u"&Delete",
                                              nullptr,
                                              u"Select &all",
                                              u"C&lear selection",
                                              nullptr,
                                              u"Copy &recipe",
                                              u"Paste r&ecipe",
                                              u"L&oad recipe...",
                                              u"&Save recipe...",
                                              nullptr,
                                              u"Pre&ferences..."};
    static const char16_t* const frenchItems[] = {u"&Annuler",
                                                  nullptr,
                                                  u"Co&uper",
                                                  u"&Copier",
                                                  u"C&oller",
                                                  u"&Supprimer",
                                                  nullptr,
                                                  u"&Tout sélectionner",
                                                  u"&Effacer la sélection",
                                                  nullptr,
                                                  u"Copier la &recette",
                                                  u"Co&ller la recette",
                                                  u"C&harger une recette...",
                                                  u"En&registrer la recette...",
                                                  nullptr,
                                                  u"&Préférences..."};
    return french ? frenchItems : english;
}

} // namespace sim
