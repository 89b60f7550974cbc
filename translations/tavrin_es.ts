<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About  Tavrin</source>
        <translation>Acerca de Tavrin</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>Tavrin Financial Calculator</source>
        <translation>Calculadora Financiera Tavrin</translation>
    </message>
    <message>
        <source>For Windows 95, 98, ME, NT e 2000</source>
        <translation>Para Windows 95, 98, ME, NT y 2000</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Conversao</name>
    <message>
        <source>Somente uma das caixas deve conter uma taxa</source>
        <translation>Solo una de las casillas debe contener una tasa</translation>
    </message>
    <message>
        <source>Caractere Inválido num campo de Entrada</source>
        <translation>Carácter no válido en un campo de entrada</translation>
    </message>
    <message>
        <source>Interest Rates by Period</source>
        <translation>Tasas de Interés por Período</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Paste Daily rate</source>
        <translation>Pegar tasa diaria</translation>
    </message>
    <message>
        <source>Into an empty window: fetch the main window&apos;s interest rate here.
Otherwise: send the Daily rate to the main window&apos;s Interest Rate.</source>
        <translation>Con la ventana vacía: trae aquí la tasa de interés de la ventana principal.
Si no: envía la tasa diaria a la Tasa de Interés de la ventana principal.</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Paste Monthly rate</source>
        <translation>Pegar tasa mensual</translation>
    </message>
    <message>
        <source>Into an empty window: fetch the main window&apos;s interest rate here.
Otherwise: send the Monthly rate to the main window&apos;s Interest Rate.</source>
        <translation>Con la ventana vacía: trae aquí la tasa de interés de la ventana principal.
Si no: envía la tasa mensual a la Tasa de Interés de la ventana principal.</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Paste Yearly rate</source>
        <translation>Pegar tasa anual</translation>
    </message>
    <message>
        <source>Into an empty window: fetch the main window&apos;s interest rate here.
Otherwise: send the Yearly rate to the main window&apos;s Interest Rate.</source>
        <translation>Con la ventana vacía: trae aquí la tasa de interés de la ventana principal.
Si no: envía la tasa anual a la Tasa de Interés de la ventana principal.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Tavrin - Financial Calculator</source>
        <translation>Tavrin - Calculadora Financiera</translation>
    </message>
    <message>
        <source>Present Value</source>
        <translation>Valor Presente</translation>
    </message>
    <message>
        <source>Number of Periods</source>
        <translation>Número de Períodos</translation>
    </message>
    <message>
        <source>Down Payment</source>
        <translation>Pago Inicial</translation>
    </message>
    <message>
        <source>Installment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Tasa de Interés</translation>
    </message>
    <message>
        <source>Future Value</source>
        <translation>Valor Futuro</translation>
    </message>
    <message>
        <source>Clear all boxes</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Clear all data fields</source>
        <translation>Borrar todos los campos de datos</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Sugar Loaf - Rio de Janeiro</source>
        <translation>Pan de Azúcar - Río de Janeiro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Conversion of Interest Rates by Period</source>
        <translation>&amp;Conversión de Tasas de Interés por Período</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Local Manual (Faster)</source>
        <translation>Manual &amp;local (más rápido)</translation>
    </message>
    <message>
        <source>&amp;Internet Manual (more up-to-date)</source>
        <translation>Manual en &amp;Internet (más actualizado)</translation>
    </message>
    <message>
        <source>&amp;About Tavrin</source>
        <translation>&amp;Acerca de Tavrin</translation>
    </message>
</context>
</TS>
