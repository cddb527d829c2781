<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>KeyRules</name>
    <message>
        <source>The adapter&apos;s password may use only the letters A–Z and a–z, digits, spaces and the symbols of an English keyboard (no accented letters, no € and no characters of other scripts).</source>
        <translation>Das Kennwort des Adapters darf nur die Buchstaben A–Z und a–z, Ziffern, Leerzeichen und die Sonderzeichen einer englischen Tastatur enthalten (keine Umlaute, kein ß, keine Buchstaben mit Akzent, kein € und keine Zeichen anderer Schriften).</translation>
    </message>
    <message>
        <source>The adapter&apos;s password must have 1 to %1 characters.</source>
        <translation>Das Kennwort des Adapters muss 1 bis %1 Zeichen lang sein.</translation>
    </message>
</context>
<context>
    <name>TFormChangePW</name>
    <message>
        <source>New adapter password</source>
        <translation>Neues Adapterkennwort</translation>
    </message>
</context>
<context>
    <name>TFormMsgWPS</name>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Press the button on your Gaming Adapter.</source>
        <translation>Drücken Sie die Taste an Ihrem Gaming-Adapter.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>TFormPassword</name>
    <message>
        <source>Adapter password</source>
        <translation>Adapterkennwort</translation>
    </message>
</context>
<context>
    <name>TFormProgress</name>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Less than 10 seconds left</source>
        <translation>Noch weniger als 10 Sekunden</translation>
    </message>
    <message numerus="yes">
        <source>About %n seconds left</source>
        <translation>
            <numerusform>Noch etwa %n Sekunde</numerusform>
            <numerusform>Noch etwa %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>About 1 minute left</source>
        <translation>Noch etwa 1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Noch etwa %n Minute</numerusform>
            <numerusform>Noch etwa %n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormSelSecurity</name>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Up to 16 characters</source>
        <translation>Bis zu 16 Zeichen</translation>
    </message>
    <message>
        <source>WEP key</source>
        <translation>WEP-Schlüssel</translation>
    </message>
    <message>
        <source>5 or 13 characters, or 10 or 26 hex digits</source>
        <translation>5 oder 13 Zeichen, oder 10 oder 26 Hex-Ziffern</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>8 to 63 characters, or 64 hexadecimal digits</source>
        <translation>8 bis 63 Zeichen oder 64 Hex-Ziffern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Network key</source>
        <translation>Netzwerkschlüssel</translation>
    </message>
</context>
<context>
    <name>TFormSetOther</name>
    <message>
        <source>Do you want to configure another device?</source>
        <translation>Möchten Sie ein weiteres Gerät einrichten?</translation>
    </message>
    <message>
        <source>If you want to configure another device, please connect the device to your computer.</source>
        <translation>Wenn Sie ein weiteres Gerät einrichten möchten, schließen Sie es bitte an Ihren Computer an.</translation>
    </message>
</context>
<context>
    <name>TFormUDPConsole</name>
    <message>
        <source>Protocol console</source>
        <translation>Protokollkonsole</translation>
    </message>
</context>
<context>
    <name>TFormWEPLevel</name>
    <message>
        <source>WEP key length</source>
        <translation>WEP-Schlüssellänge</translation>
    </message>
    <message>
        <source>Select the level of WEP encryption:</source>
        <translation>Wählen Sie die Stärke der WEP-Verschlüsselung:</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64 Bit</translation>
    </message>
    <message>
        <source>128-bit</source>
        <translation>128 Bit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFrameAPBasicSet</name>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
</context>
<context>
    <name>TFrameAPDevList</name>
    <message>
        <source>Adapters found</source>
        <translation>Gefundene Adapter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Look for adapters again</source>
        <translation>Erneut nach Adaptern suchen</translation>
    </message>
</context>
<context>
    <name>TFrameAPInst</name>
    <message>
        <source>Review</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Show the set-up steps again</source>
        <translation>Einrichtungsschritte noch einmal zeigen</translation>
    </message>
    <message>
        <source>How to set up the adapter as an access point</source>
        <translation>So richten Sie den Adapter als Access Point ein</translation>
    </message>
</context>
<context>
    <name>TFrameAPWPAPSKA</name>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
</context>
<context>
    <name>TFrameAPWirelessA</name>
    <message>
        <source>Network name</source>
        <translation>Netzwerkname</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Show network name</source>
        <translation>Netzwerknamen zeigen</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Schutz</translation>
    </message>
</context>
<context>
    <name>TFrameConnectMethod</name>
    <message>
        <source>Use WPS</source>
        <translation>WPS verwenden</translation>
    </message>
    <message>
        <source>The adapter gets the network settings from the router</source>
        <translation>Der Adapter erhält die Netzwerkeinstellungen vom Router</translation>
    </message>
    <message>
        <source>Skip WPS</source>
        <translation>Ohne WPS</translation>
    </message>
    <message>
        <source>Choose the network from a list</source>
        <translation>Netzwerk aus einer Liste wählen</translation>
    </message>
    <message>
        <source>How do you want to connect?</source>
        <translation>Wie möchten Sie verbinden?</translation>
    </message>
</context>
<context>
    <name>TFrameFinish</name>
    <message>
        <source>The adapter is set up</source>
        <translation>Der Adapter ist eingerichtet</translation>
    </message>
</context>
<context>
    <name>TFrameHProfSSID</name>
    <message>
        <source>Network name (SSID)</source>
        <translation>Netzwerkname (SSID)</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
</context>
<context>
    <name>TFrameInstLast</name>
    <message>
        <source>Connect the adapter to the console</source>
        <translation>Adapter mit der Konsole verbinden</translation>
    </message>
</context>
<context>
    <name>TFrameInstruction</name>
    <message>
        <source>Review</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Show the connection steps again</source>
        <translation>Anschlussschritte noch einmal zeigen</translation>
    </message>
    <message>
        <source>How to connect the adapter</source>
        <translation>So schließen Sie den Adapter an</translation>
    </message>
</context>
<context>
    <name>TFrameInternet</name>
    <message>
        <source>Get an address automatically (DHCP)</source>
        <translation>Adresse automatisch beziehen (DHCP)</translation>
    </message>
    <message>
        <source>Use a fixed address</source>
        <translation>Feste Adresse verwenden</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Standardgateway</translation>
    </message>
</context>
<context>
    <name>TFrameLicense</name>
    <message>
        <source>I accept the terms of the licence agreement</source>
        <translation>Ich nehme die Bedingungen des Lizenzvertrags an</translation>
    </message>
    <message>
        <source>Licence agreement</source>
        <translation>Lizenzvertrag</translation>
    </message>
</context>
<context>
    <name>TFrameLinkStatus</name>
    <message>
        <source>The adapter is connected</source>
        <translation>Der Adapter ist verbunden</translation>
    </message>
    <message>
        <source>WPS PIN setup did not finish</source>
        <translation>WPS mit PIN ist nicht fertig geworden</translation>
    </message>
    <message>
        <source>WPS push-button setup did not finish</source>
        <translation>WPS per Tastendruck ist nicht fertig geworden</translation>
    </message>
    <message>
        <source>The network did not let the adapter in</source>
        <translation>Das Netzwerk hat den Adapter abgewiesen</translation>
    </message>
    <message>
        <source>The adapter is not connected</source>
        <translation>Der Adapter ist nicht verbunden</translation>
    </message>
    <message>
        <source>%1 of %2 bars</source>
        <translation>%1 von %2 Balken</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>Verbindungsqualität</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Link status</source>
        <translation>Verbindungsstatus</translation>
    </message>
</context>
<context>
    <name>TFrameNewPw</name>
    <message>
        <source>New password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Remember the password on this computer</source>
        <translation>Kennwort auf diesem Computer speichern</translation>
    </message>
</context>
<context>
    <name>TFramePSK</name>
    <message>
        <source>Network password</source>
        <translation>Netzwerkkennwort</translation>
    </message>
</context>
<context>
    <name>TFrameSPSelectWPS</name>
    <message>
        <source>Use WPS</source>
        <translation>WPS verwenden</translation>
    </message>
    <message>
        <source>Skip WPS</source>
        <translation>Ohne WPS</translation>
    </message>
    <message>
        <source>Enter the network&apos;s security by hand</source>
        <translation>Sicherheit des Netzwerks von Hand eingeben</translation>
    </message>
</context>
<context>
    <name>TFrameSPWPAPSK</name>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
</context>
<context>
    <name>TFrameSSID</name>
    <message>
        <source>Network name (SSID)</source>
        <translation>Netzwerkname (SSID)</translation>
    </message>
</context>
<context>
    <name>TFrameSecurity</name>
    <message>
        <source>WPA or WPA2 Personal</source>
        <translation>WPA oder WPA2 Personal</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>No security</source>
        <translation>Keine Sicherheit</translation>
    </message>
</context>
<context>
    <name>TFrameWEP</name>
    <message>
        <source>Key number</source>
        <translation>Schlüsselnummer</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentifizierung</translation>
    </message>
</context>
<context>
    <name>TFrameWEPEntry</name>
    <message>
        <source>Key length</source>
        <translation>Schlüssellänge</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>WEP key</source>
        <translation>WEP-Schlüssel</translation>
    </message>
    <message>
        <source>WEP key %1</source>
        <translation>WEP-Schlüssel %1</translation>
    </message>
</context>
<context>
    <name>TFrameWNList</name>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>Wireless networks</source>
        <translation>Funknetzwerke</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Look for wireless networks again</source>
        <translation>Erneut nach Funknetzwerken suchen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connect to the selected network</source>
        <translation>Mit dem gewählten Netzwerk verbinden</translation>
    </message>
</context>
<context>
    <name>TFrameWPSMethod</name>
    <message>
        <source>Push button</source>
        <translation>Tastendruck</translation>
    </message>
    <message>
        <source>Press the WPS button on your router</source>
        <translation>Drücken Sie die WPS-Taste am Router</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Type the adapter&apos;s PIN into your router&apos;s settings</source>
        <translation>Die PIN des Adapters in die Einstellungen des Routers eingeben</translation>
    </message>
</context>
<context>
    <name>TFrameWPSPBC</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Benutzerhandbuch öffnen</translation>
    </message>
    <message>
        <source>Press the WPS button on your router</source>
        <translation>Drücken Sie die WPS-Taste am Router</translation>
    </message>
</context>
<context>
    <name>TFrameWPSPIN</name>
    <message>
        <source>Adapter PIN</source>
        <translation>Adapter-PIN</translation>
    </message>
    <message>
        <source>Enter the adapter&apos;s PIN in your router</source>
        <translation>PIN des Adapters im Router eingeben</translation>
    </message>
</context>
<context>
    <name>TFrameWPSProgress</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Connecting with WPS</source>
        <translation>Verbindung mit WPS</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 Prozent</translation>
    </message>
</context>
<context>
    <name>TFrameWelcome</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start setting up the adapter</source>
        <translation>Einrichtung des Adapters starten</translation>
    </message>
    <message>
        <source>Welcome to the adapter&apos;s Setup Wizard</source>
        <translation>Willkommen beim Einrichtungsassistenten des Adapters</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Two adapters answered. The wizard sets up the one with the MAC address %1; %2 stays as it is. To set up the other one instead, switch this one off and start the wizard again.</source>
        <translation>Zwei Adapter haben geantwortet. Der Assistent richtet den Adapter mit der MAC-Adresse %1 ein; %2 bleibt unverändert. Um stattdessen den anderen einzurichten, schalten Sie diesen Adapter aus und starten Sie den Assistenten erneut.</translation>
    </message>
    <message>
        <source>Adapter Setup</source>
        <comment>the window&apos;s title: the menu entry&apos;s name</comment>
        <translation>Adapter-Einrichtung</translation>
    </message>
    <message>
        <source>No web browser was found to open the user guide. You can open it yourself in a browser: %1</source>
        <translation>Es wurde kein Webbrowser gefunden, der das Benutzerhandbuch öffnen kann. Sie können es selbst in einem Browser öffnen: %1</translation>
    </message>
</context>
</TS>
