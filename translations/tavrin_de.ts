<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About  Tavrin</source>
        <translation>Über Tavrin</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Tavrin Financial Calculator</source>
        <translation>Tavrin Finanzrechner</translation>
    </message>
    <message>
        <source>For Windows 95, 98, ME, NT e 2000</source>
        <translation>Für Windows 95, 98, ME, NT und 2000</translation>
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
        <translation>Nur eines der Felder darf einen Zinssatz enthalten</translation>
    </message>
    <message>
        <source>Caractere Inválido num campo de Entrada</source>
        <translation>Ungültiges Zeichen in einem Eingabefeld</translation>
    </message>
    <message>
        <source>Interest Rates by Period</source>
        <translation>Zinssätze nach Periode</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einf.</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Paste Daily rate</source>
        <translation>Tageszins einfügen</translation>
    </message>
    <message>
        <source>Into an empty window: fetch the main window&apos;s interest rate here.
Otherwise: send the Daily rate to the main window&apos;s Interest Rate.</source>
        <translation>Bei leerem Fenster: holt den Zinssatz des Hauptfensters hierher.
Sonst: sendet den Tageszins an den Zinssatz des Hauptfensters.</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Paste Monthly rate</source>
        <translation>Monatszins einfügen</translation>
    </message>
    <message>
        <source>Into an empty window: fetch the main window&apos;s interest rate here.
Otherwise: send the Monthly rate to the main window&apos;s Interest Rate.</source>
        <translation>Bei leerem Fenster: holt den Zinssatz des Hauptfensters hierher.
Sonst: sendet den Monatszins an den Zinssatz des Hauptfensters.</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Paste Yearly rate</source>
        <translation>Jahreszins einfügen</translation>
    </message>
    <message>
        <source>Into an empty window: fetch the main window&apos;s interest rate here.
Otherwise: send the Yearly rate to the main window&apos;s Interest Rate.</source>
        <translation>Bei leerem Fenster: holt den Zinssatz des Hauptfensters hierher.
Sonst: sendet den Jahreszins an den Zinssatz des Hauptfensters.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Tavrin - Financial Calculator</source>
        <translation>Tavrin - Finanzrechner</translation>
    </message>
    <message>
        <source>Present Value</source>
        <translation>Barwert</translation>
    </message>
    <message>
        <source>Number of Periods</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Down Payment</source>
        <translation>Anzahlung</translation>
    </message>
    <message>
        <source>Installment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Future Value</source>
        <translation>Endwert</translation>
    </message>
    <message>
        <source>Clear all boxes</source>
        <translation>Alle Felder leeren</translation>
    </message>
    <message>
        <source>Clear all data fields</source>
        <translation>Alle Datenfelder leeren</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Immer oben</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Sugar Loaf - Rio de Janeiro</source>
        <translation>Zuckerhut - Rio de Janeiro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Conversion of Interest Rates by Period</source>
        <translation>&amp;Umrechnung von Zinssätzen nach Periode</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Local Manual (Faster)</source>
        <translation>&amp;Lokales Handbuch (schneller)</translation>
    </message>
    <message>
        <source>&amp;Internet Manual (more up-to-date)</source>
        <translation>&amp;Internet-Handbuch (aktueller)</translation>
    </message>
    <message>
        <source>&amp;About Tavrin</source>
        <translation>Ü&amp;ber Tavrin</translation>
    </message>
</context>
</TS>
