<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About  Tavrin</source>
        <translation>À propos de Tavrin</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Tavrin Financial Calculator</source>
        <translation>Calculatrice financière Tavrin</translation>
    </message>
    <message>
        <source>For Windows 95, 98, ME, NT e 2000</source>
        <translation>Pour Windows 95, 98, ME, NT et 2000</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Conversao</name>
    <message>
        <source>Somente uma das caixas deve conter uma taxa</source>
        <translation>Une seule des cases doit contenir un taux</translation>
    </message>
    <message>
        <source>Caractere Inválido num campo de Entrada</source>
        <translation>Caractère non valide dans un champ de saisie</translation>
    </message>
    <message>
        <source>Interest Rates by Period</source>
        <translation>Taux d&apos;intérêt par période</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Paste Daily rate</source>
        <translation>Coller le taux journalier</translation>
    </message>
    <message>
        <source>Into an empty window: fetch the main window&apos;s interest rate here.
Otherwise: send the Daily rate to the main window&apos;s Interest Rate.</source>
        <translation>Fenêtre vide : récupère ici le taux d&apos;intérêt de la fenêtre principale.
Sinon : envoie le taux journalier au Taux d&apos;intérêt de la fenêtre principale.</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Paste Monthly rate</source>
        <translation>Coller le taux mensuel</translation>
    </message>
    <message>
        <source>Into an empty window: fetch the main window&apos;s interest rate here.
Otherwise: send the Monthly rate to the main window&apos;s Interest Rate.</source>
        <translation>Fenêtre vide : récupère ici le taux d&apos;intérêt de la fenêtre principale.
Sinon : envoie le taux mensuel au Taux d&apos;intérêt de la fenêtre principale.</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Paste Yearly rate</source>
        <translation>Coller le taux annuel</translation>
    </message>
    <message>
        <source>Into an empty window: fetch the main window&apos;s interest rate here.
Otherwise: send the Yearly rate to the main window&apos;s Interest Rate.</source>
        <translation>Fenêtre vide : récupère ici le taux d&apos;intérêt de la fenêtre principale.
Sinon : envoie le taux annuel au Taux d&apos;intérêt de la fenêtre principale.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Tavrin - Financial Calculator</source>
        <translation>Tavrin - Calculatrice financière</translation>
    </message>
    <message>
        <source>Present Value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <source>Number of Periods</source>
        <translation>Nombre de périodes</translation>
    </message>
    <message>
        <source>Down Payment</source>
        <translation>Apport</translation>
    </message>
    <message>
        <source>Installment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Future Value</source>
        <translation>Valeur future</translation>
    </message>
    <message>
        <source>Clear all boxes</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Clear all data fields</source>
        <translation>Effacer tous les champs de données</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Toujours visible</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Sugar Loaf - Rio de Janeiro</source>
        <translation>Pain de Sucre - Rio de Janeiro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Conversion of Interest Rates by Period</source>
        <translation>&amp;Conversion des taux d&apos;intérêt par période</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Local Manual (Faster)</source>
        <translation>Manuel &amp;local (plus rapide)</translation>
    </message>
    <message>
        <source>&amp;Internet Manual (more up-to-date)</source>
        <translation>Manuel sur &amp;Internet (plus à jour)</translation>
    </message>
    <message>
        <source>&amp;About Tavrin</source>
        <translation>À &amp;propos de Tavrin</translation>
    </message>
</context>
</TS>
