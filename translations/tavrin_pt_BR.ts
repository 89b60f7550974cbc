<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>About  Tavrin</source>
        <translation>Sobre o Tavrin</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ícone do programa</translation>
    </message>
    <message>
        <source>Tavrin Financial Calculator</source>
        <translation>Calculadora Financeira Tavrin</translation>
    </message>
    <message>
        <source>For Windows 95, 98, ME, NT e 2000</source>
        <translation>Para Windows 95, 98, ME, NT e 2000</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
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
        <translation>Somente uma das caixas deve conter uma taxa</translation>
    </message>
    <message>
        <source>Caractere Inválido num campo de Entrada</source>
        <translation>Caractere Inválido num campo de Entrada</translation>
    </message>
    <message>
        <source>Interest Rates by Period</source>
        <translation>Taxas de Juros por Período</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Taxa de Juros</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diária</translation>
    </message>
    <message>
        <source>Paste Daily rate</source>
        <translation>Colar taxa diária</translation>
    </message>
    <message>
        <source>Into an empty window: fetch the main window&apos;s interest rate here.
Otherwise: send the Daily rate to the main window&apos;s Interest Rate.</source>
        <translation>Com a janela vazia: busca aqui a taxa de juros da janela principal.
Senão: envia a taxa diária para a Taxa de Juros da janela principal.</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>Paste Monthly rate</source>
        <translation>Colar taxa mensal</translation>
    </message>
    <message>
        <source>Into an empty window: fetch the main window&apos;s interest rate here.
Otherwise: send the Monthly rate to the main window&apos;s Interest Rate.</source>
        <translation>Com a janela vazia: busca aqui a taxa de juros da janela principal.
Senão: envia a taxa mensal para a Taxa de Juros da janela principal.</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Paste Yearly rate</source>
        <translation>Colar taxa anual</translation>
    </message>
    <message>
        <source>Into an empty window: fetch the main window&apos;s interest rate here.
Otherwise: send the Yearly rate to the main window&apos;s Interest Rate.</source>
        <translation>Com a janela vazia: busca aqui a taxa de juros da janela principal.
Senão: envia a taxa anual para a Taxa de Juros da janela principal.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Tavrin - Financial Calculator</source>
        <translation>Tavrin - Calculadora Financeira</translation>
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
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Installment</source>
        <translation>Prestação</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Taxa de Juros</translation>
    </message>
    <message>
        <source>Future Value</source>
        <translation>Valor Futuro</translation>
    </message>
    <message>
        <source>Clear all boxes</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Clear all data fields</source>
        <translation>Limpar todos os campos de dados</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Sempre no Topo</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Sugar Loaf - Rio de Janeiro</source>
        <translation>Pão de Açúcar - Rio de Janeiro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Conversion of Interest Rates by Period</source>
        <translation>&amp;Conversão de Taxas de Juros por Período</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Local Manual (Faster)</source>
        <translation>Manual &amp;Local (Mais Rápido)</translation>
    </message>
    <message>
        <source>&amp;Internet Manual (more up-to-date)</source>
        <translation>Manual na &amp;Internet (mais atualizado)</translation>
    </message>
    <message>
        <source>&amp;About Tavrin</source>
        <translation>&amp;Sobre o Tavrin</translation>
    </message>
</context>
</TS>
