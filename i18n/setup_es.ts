<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>KeyRules</name>
    <message>
        <source>The adapter&apos;s password may use only the letters A–Z and a–z, digits, spaces and the symbols of an English keyboard (no accented letters, no € and no characters of other scripts).</source>
        <translation>La clave del adaptador solo puede contener las letras A–Z y a–z, dígitos, espacios y los símbolos de un teclado inglés (sin letras acentuadas ni ñ, sin € y sin caracteres de otros alfabetos).</translation>
    </message>
    <message>
        <source>The adapter&apos;s password must have 1 to %1 characters.</source>
        <translation>La clave del adaptador debe tener entre 1 y %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>TFormChangePW</name>
    <message>
        <source>New adapter password</source>
        <translation>Nueva clave del adaptador</translation>
    </message>
    <message>
        <source>Enter</source>
        <comment>the button that saves the new password</comment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Two adapters answered. The wizard sets up the one with the MAC address %1; %2 stays as it is. To set up the other one instead, switch this one off and start the wizard again.</source>
        <translation>Han respondido dos adaptadores. El asistente configurará el que tiene la dirección MAC %1; el adaptador %2 no se modificará. Si prefiere configurar el otro, apague este y vuelva a iniciar el asistente.</translation>
    </message>
    <message>
        <source>Adapter Setup</source>
        <comment>the window&apos;s title: the menu entry&apos;s name</comment>
        <translation>Configuración del adaptador</translation>
    </message>
    <message>
        <source>No web browser was found to open the user guide. You can open it yourself in a browser: %1</source>
        <translation>No se encontró ningún navegador web para abrir la guía del usuario. Puede abrirla usted mismo en un navegador: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Register Online</source>
        <translation>Registro en línea</translation>
    </message>
    <message>
        <source>Manual Setup</source>
        <translation>Ajuste manual</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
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
        <translation>Pulse el botón de su adaptador de juegos.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>TFormPassword</name>
    <message>
        <source>Adapter password</source>
        <translation>Clave del adaptador</translation>
    </message>
    <message>
        <source>Enter</source>
        <comment>the button that logs in with the password</comment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TFormProgress</name>
    <message>
        <source>Please wait</source>
        <translation>Espere un momento</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Less than 10 seconds left</source>
        <translation>Quedan menos de 10 segundos</translation>
    </message>
    <message numerus="yes">
        <source>About %n seconds left</source>
        <translation>
            <numerusform>Queda aproximadamente %n segundo</numerusform>
            <numerusform>Quedan unos %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>About 1 minute left</source>
        <translation>Queda aproximadamente 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Queda aproximadamente %n minuto</numerusform>
            <numerusform>Quedan unos %n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormSelSecurity</name>
    <message>
        <source>Passphrase</source>
        <translation>Frase secreta</translation>
    </message>
    <message>
        <source>Up to 16 characters</source>
        <translation>Hasta 16 caracteres</translation>
    </message>
    <message>
        <source>WEP key</source>
        <translation>Clave WEP</translation>
    </message>
    <message>
        <source>5 or 13 characters, or 10 or 26 hex digits</source>
        <translation>5 o 13 caracteres, o 10 o 26 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>8 to 63 characters, or 64 hexadecimal digits</source>
        <translation>De 8 a 63 caracteres, o 64 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Network key</source>
        <translation>Clave de red</translation>
    </message>
</context>
<context>
    <name>TFormSetOther</name>
    <message>
        <source>Do you want to configure another device?</source>
        <translation>¿Desea configurar otro dispositivo?</translation>
    </message>
    <message>
        <source>If you want to configure another device, please connect the device to your computer.</source>
        <translation>Si desea configurar otro dispositivo, conéctelo a su ordenador.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TFormUDPConsole</name>
    <message>
        <source>Protocol console</source>
        <translation>Consola del protocolo</translation>
    </message>
    <message>
        <source>Protocol trace</source>
        <translation>Registro del protocolo</translation>
    </message>
</context>
<context>
    <name>TFormWEPLevel</name>
    <message>
        <source>WEP key length</source>
        <translation>Longitud de la clave WEP</translation>
    </message>
    <message>
        <source>Select the level of WEP encryption:</source>
        <translation>Seleccione el nivel de cifrado WEP:</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>128-bit</source>
        <translation>128 bits</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TFormWarning</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>No volver a mostrar este aviso</translation>
    </message>
    <message>
        <source>Open network</source>
        <translation>Red abierta</translation>
    </message>
    <message>
        <source>This network has no security.</source>
        <translation>Esta red no tiene seguridad.</translation>
    </message>
    <message>
        <source>Anyone nearby can use it and may see what you send over it. Connect anyway?</source>
        <translation>Cualquier persona cercana puede usarla y ver lo que usted envía a través de ella. ¿Desea conectarse de todos modos?</translation>
    </message>
    <message>
        <source>Adapter not found</source>
        <translation>Adaptador no hallado</translation>
    </message>
    <message>
        <source>The wizard cannot reach the adapter.</source>
        <translation>El asistente no puede comunicarse con el adaptador.</translation>
    </message>
    <message>
        <source>Is the adapter switched on?</source>
        <translation>¿Está encendido el adaptador?</translation>
    </message>
    <message>
        <source>Is the cable plugged in at both ends?</source>
        <translation>¿Está conectado el cable en ambos extremos?</translation>
    </message>
    <message>
        <source>Is your computer on the same network?</source>
        <translation>¿Está su ordenador en la misma red?</translation>
    </message>
    <message>
        <source>Click Continue to try again.</source>
        <translation>Pulse Continuar para reintentar.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Clave incorrecta</translation>
    </message>
    <message>
        <source>The adapter did not accept the password.</source>
        <translation>El adaptador no aceptó la clave.</translation>
    </message>
    <message>
        <source>Check it and try again; passwords are case-sensitive. Forgotten it? Reset the adapter to its factory settings as the user guide describes.</source>
        <translation>Compruébela y vuelva a intentarlo; las claves distinguen entre mayúsculas y minúsculas. ¿La ha olvidado? Restablezca los ajustes de fábrica del adaptador como se explica en la guía del usuario.</translation>
    </message>
    <message>
        <source>The wizard cannot reach the adapter. Check its power and its cable, then click Continue.</source>
        <translation>El asistente no puede comunicarse con el adaptador. Compruebe la alimentación y el cable, y haga clic en Continuar.</translation>
    </message>
</context>
<context>
    <name>TFrameAPBasicSet</name>
    <message>
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
</context>
<context>
    <name>TFrameAPDevList</name>
    <message>
        <source>Adapters found</source>
        <translation>Adaptadores encontrados</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Look for adapters again</source>
        <translation>Volver a buscar adaptadores</translation>
    </message>
</context>
<context>
    <name>TFrameAPInst</name>
    <message>
        <source>Show the set-up steps again</source>
        <translation>Ver de nuevo los pasos de configuración</translation>
    </message>
    <message>
        <source>How to set up the adapter as an access point</source>
        <translation>Cómo configurar el adaptador como punto de acceso</translation>
    </message>
    <message>
        <source>Review Steps</source>
        <translation>Repasar pasos</translation>
    </message>
</context>
<context>
    <name>TFrameAPWPAPSKA</name>
    <message>
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Clave</translation>
    </message>
</context>
<context>
    <name>TFrameAPWirelessA</name>
    <message>
        <source>Network name</source>
        <translation>Nombre de red</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Show network name</source>
        <translation>Mostrar el nombre de la red</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
</context>
<context>
    <name>TFrameConnectMethod</name>
    <message>
        <source>Use WPS</source>
        <translation>Usar WPS</translation>
    </message>
    <message>
        <source>The adapter gets the network settings from the router</source>
        <translation>El adaptador obtiene los ajustes de red del router</translation>
    </message>
    <message>
        <source>Skip WPS</source>
        <translation>Sin WPS</translation>
    </message>
    <message>
        <source>Choose the network from a list</source>
        <translation>Elegir la red de una lista</translation>
    </message>
    <message>
        <source>How do you want to connect?</source>
        <translation>¿Cómo quiere conectarse?</translation>
    </message>
</context>
<context>
    <name>TFrameFinish</name>
    <message>
        <source>The adapter is set up</source>
        <translation>El adaptador está configurado</translation>
    </message>
</context>
<context>
    <name>TFrameHProfSSID</name>
    <message>
        <source>Network name (SSID)</source>
        <translation>Nombre de red (SSID)</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
</context>
<context>
    <name>TFrameInstLast</name>
    <message>
        <source>Connect the adapter to the console</source>
        <translation>Conectar el adaptador a la consola</translation>
    </message>
</context>
<context>
    <name>TFrameInstruction</name>
    <message>
        <source>Show the connection steps again</source>
        <translation>Ver de nuevo los pasos de conexión</translation>
    </message>
    <message>
        <source>How to connect the adapter</source>
        <translation>Cómo conectar el adaptador</translation>
    </message>
    <message>
        <source>Review Steps</source>
        <translation>Repasar pasos</translation>
    </message>
</context>
<context>
    <name>TFrameInternet</name>
    <message>
        <source>Get an address automatically (DHCP)</source>
        <translation>Obtener una dirección automáticamente (DHCP)</translation>
    </message>
    <message>
        <source>Use a fixed address</source>
        <translation>Usar una dirección fija</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Puerta de enlace predeterminada</translation>
    </message>
</context>
<context>
    <name>TFrameLicense</name>
    <message>
        <source>I accept the terms of the license agreement</source>
        <translation>Acepto los términos del contrato de licencia</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>The English license is the binding one; the translation is for your information.</source>
        <translation>La licencia en inglés es la vinculante; la traducción es solo para su información.</translation>
    </message>
    <message>
        <source>Show the translation</source>
        <translation>Mostrar la traducción</translation>
    </message>
    <message>
        <source>Show the English license</source>
        <translation>Mostrar la licencia en inglés</translation>
    </message>
</context>
<context>
    <name>TFrameLinkStatus</name>
    <message>
        <source>The adapter is connected</source>
        <translation>El adaptador está conectado</translation>
    </message>
    <message>
        <source>WPS PIN setup did not finish</source>
        <translation>La configuración WPS por PIN no se completó</translation>
    </message>
    <message>
        <source>WPS push-button setup did not finish</source>
        <translation>La configuración WPS por botón no se completó</translation>
    </message>
    <message>
        <source>The network did not let the adapter in</source>
        <translation>La red no admitió el adaptador</translation>
    </message>
    <message>
        <source>The adapter is not connected</source>
        <translation>El adaptador no está conectado</translation>
    </message>
    <message>
        <source>%1 of %2 bars</source>
        <translation>%1 de %2 barras</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Intensidad de la señal</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>Calidad del enlace</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Link status</source>
        <translation>Estado del enlace</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>the joined network&apos;s name in quotes</comment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>TFrameNewPw</name>
    <message>
        <source>New password</source>
        <translation>Nueva clave</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar clave</translation>
    </message>
    <message>
        <source>Remember the password on this computer</source>
        <translation>Recordar la clave en este ordenador</translation>
    </message>
</context>
<context>
    <name>TFramePSK</name>
    <message>
        <source>Network password</source>
        <translation>Clave de la red</translation>
    </message>
</context>
<context>
    <name>TFrameRadioChoice</name>
    <message>
        <source>Access point</source>
        <translation>Punto de acceso</translation>
    </message>
    <message>
        <source>Gaming adapter</source>
        <translation>Adaptador de juegos</translation>
    </message>
    <message>
        <source>Head-to-head</source>
        <translation>Cara a cara</translation>
    </message>
    <message>
        <source>Console to internet</source>
        <translation>Consola a Internet</translation>
    </message>
    <message>
        <source>Create the settings for both adapters</source>
        <translation>Crear los ajustes de ambos adaptadores</translation>
    </message>
    <message>
        <source>Take the settings from the other adapter</source>
        <translation>Tomar los ajustes del otro adaptador</translation>
    </message>
    <message>
        <source>Enter the settings by hand</source>
        <translation>Escribir los ajustes a mano</translation>
    </message>
</context>
<context>
    <name>TFrameSPSelectWPS</name>
    <message>
        <source>Use WPS</source>
        <translation>Usar WPS</translation>
    </message>
    <message>
        <source>Skip WPS</source>
        <translation>Sin WPS</translation>
    </message>
    <message>
        <source>Enter the network&apos;s security by hand</source>
        <translation>Escribir a mano los ajustes de seguridad de la red</translation>
    </message>
</context>
<context>
    <name>TFrameSPWPAPSK</name>
    <message>
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
</context>
<context>
    <name>TFrameSSID</name>
    <message>
        <source>Network name (SSID)</source>
        <translation>Nombre de red (SSID)</translation>
    </message>
</context>
<context>
    <name>TFrameSecurity</name>
    <message>
        <source>WPA or WPA2 Personal</source>
        <translation>WPA o WPA2 Personal</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>No security</source>
        <translation>Sin seguridad</translation>
    </message>
</context>
<context>
    <name>TFrameWEP</name>
    <message>
        <source>Key number</source>
        <translation>Número de clave</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticación</translation>
    </message>
</context>
<context>
    <name>TFrameWEPEntry</name>
    <message>
        <source>Key length</source>
        <translation>Longitud de clave</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frase secreta</translation>
    </message>
    <message>
        <source>WEP key</source>
        <translation>Clave WEP</translation>
    </message>
    <message>
        <source>WEP key %1</source>
        <translation>Clave WEP %1</translation>
    </message>
</context>
<context>
    <name>TFrameWNList</name>
    <message>
        <source>Searching...</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Wireless networks</source>
        <translation>Redes inalámbricas</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Look for wireless networks again</source>
        <translation>Volver a buscar redes inalámbricas</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connect to the selected network</source>
        <translation>Conectarse a la red seleccionada</translation>
    </message>
    <message>
        <source>GHz</source>
        <translation>GHz</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Señal</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Sort by network name</source>
        <translation>Ordenar por nombre de red</translation>
    </message>
    <message>
        <source>Sort by band</source>
        <translation>Ordenar por banda</translation>
    </message>
    <message>
        <source>Sort by channel</source>
        <translation>Ordenar por canal</translation>
    </message>
    <message>
        <source>Sort by signal</source>
        <translation>Ordenar por señal</translation>
    </message>
    <message>
        <source>Sort by security</source>
        <translation>Ordenar por seguridad</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Nombre de red</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>signal strength in the survey list</comment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>TFrameWPSMethod</name>
    <message>
        <source>Push button</source>
        <translation>Pulsar botón</translation>
    </message>
    <message>
        <source>Press the WPS button on your router</source>
        <translation>Pulse el botón WPS del router</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Type the adapter&apos;s PIN into your router&apos;s settings</source>
        <translation>Escribir el PIN del adaptador en los ajustes del router</translation>
    </message>
</context>
<context>
    <name>TFrameWPSPBC</name>
    <message>
        <source>Help</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Abrir la guía del usuario</translation>
    </message>
    <message>
        <source>Press the WPS button on your router</source>
        <translation>Pulse el botón WPS del router</translation>
    </message>
</context>
<context>
    <name>TFrameWPSPIN</name>
    <message>
        <source>Adapter PIN</source>
        <translation>PIN del adaptador</translation>
    </message>
    <message>
        <source>Enter the adapter&apos;s PIN in your router</source>
        <translation>Escriba el PIN del adaptador en el router</translation>
    </message>
</context>
<context>
    <name>TFrameWPSProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Connecting with WPS</source>
        <translation>Conectando con WPS</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 por ciento</translation>
    </message>
</context>
<context>
    <name>TFrameWelcome</name>
    <message>
        <source>Start setting up the adapter</source>
        <translation>Empezar a configurar el adaptador</translation>
    </message>
    <message>
        <source>Welcome to the adapter&apos;s Setup Wizard</source>
        <translation>Bienvenido al asistente de configuración del adaptador</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Comenzar</translation>
    </message>
</context>
</TS>
