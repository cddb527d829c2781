<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
    <context>
        <name>Skin</name>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band wireless  ·  2.4 GHz and 5 GHz</source>
            <extracomment>brand</extracomment>
            <translation>Inalámbrico de doble banda  ·  2,4 GHz y 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band wireless gaming adapter  ·  Setup Wizard</source>
            <extracomment>brand</extracomment>
            <translation>Adaptador de juegos inalámbrico de doble banda  ·  Asistente de configuración</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Welcome</source>
            <extracomment>brand</extracomment>
            <translation>Inicio</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Prepare</source>
            <extracomment>brand</extracomment>
            <translation>Preparar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network</source>
            <extracomment>brand</extracomment>
            <translation>Red</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect</source>
            <extracomment>brand</extracomment>
            <translation>Conectar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Finish</source>
            <extracomment>brand</extracomment>
            <translation>Fin</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Manual Setup</source>
            <extracomment>ImgAdvSetupN</extracomment>
            <translation>Manual</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the new password for the adapter twice.</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>Escriba dos veces la contraseña nueva del adaptador.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>New password</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>Contraseña</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Confirm</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>Confirmar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 15 characters. Case-sensitive.</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>Hasta 15 caracteres. Distingue mayúsculas.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Change password</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>Cambiar contraseña</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setup Wizard</source>
            <extracomment>ImgBgMain1</extracomment>
            <translation>Asistente</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your dual-band wireless gaming adapter to your wireless network.</source>
            <extracomment>ImgBgMain1</extracomment>
            <translation>Conecte su adaptador de juegos inalámbrico de doble banda a su red inalámbrica.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the password of your gaming adapter to sign in.</source>
            <extracomment>ImgBgPassword</extracomment>
            <translation>Escriba la contraseña de su adaptador de juegos para entrar.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Password</source>
            <extracomment>ImgBgPassword</extracomment>
            <translation>Clave</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>A new adapter uses the factory password printed on its label. Passwords are case-sensitive.</source>
            <extracomment>ImgBgPassword</extracomment>
            <translation>Un adaptador nuevo usa la contraseña de fábrica de su etiqueta. Distingue mayúsculas y minúsculas.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter password</source>
            <extracomment>ImgBgPassword</extracomment>
            <translation>Contraseña</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard cannot reach the adapter.</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>El asistente no llega al adaptador.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is the adapter switched on?</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>¿Está encendido el adaptador?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is the cable plugged in at both ends?</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>¿Está conectado el cable en ambos extremos?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is your computer on the same network?</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>¿Está su ordenador en la misma red?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Continue to try again.</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>Reintente con Continuar.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter not found</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>Sin adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard cannot reach the adapter. Check its power and its cable, then click Continue.</source>
            <extracomment>ImgBgWarningNoAdapter2</extracomment>
            <translation>El asistente no llega al adaptador. Revise su alimentación y su cable, y haga clic en Continuar.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not accept the password.</source>
            <extracomment>ImgBgWarningPW</extracomment>
            <translation>El adaptador no aceptó la contraseña.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check it and try again; passwords are case-sensitive. Forgotten it? Reset the adapter to its factory settings as the user guide describes.</source>
            <extracomment>ImgBgWarningPW</extracomment>
            <translation>Revísela y vuelva a intentarlo; distingue mayúsculas. ¿La olvidó? Restablezca el adaptador de fábrica como explica la guía.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wrong password</source>
            <extracomment>ImgBgWarningPW</extracomment>
            <translation>Contraseña incorrecta</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network has no security.</source>
            <extracomment>ImgBgWarningSecrity</extracomment>
            <translation>Esta red no tiene seguridad.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Anyone nearby can use it and may see what you send over it. Connect anyway?</source>
            <extracomment>ImgBgWarningSecrity</extracomment>
            <translation>Cualquiera cerca puede usarla y ver lo que envía. ¿Conectar de todos modos?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Don't show this warning again</source>
            <extracomment>ImgBgWarningSecrity</extracomment>
            <translation>No volver a mostrar este aviso</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Open network</source>
            <extracomment>ImgBgWarningSecrity</extracomment>
            <translation>Red abierta</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Back</source>
            <extracomment>ImgBtnBack2N</extracomment>
            <translation>Atrás</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Cancel</source>
            <extracomment>ImgBtnCancel1N</extracomment>
            <translation>Cancelar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Continue</source>
            <extracomment>ImgBtnContinueN</extracomment>
            <translation>Continuar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter</source>
            <extracomment>ImgBtnEnterN</extracomment>
            <translation>Entrar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Exit</source>
            <extracomment>ImgBtnExit1N</extracomment>
            <translation>Salir</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Next</source>
            <extracomment>ImgBtnNextN</extracomment>
            <translation>Siguiente</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>No</source>
            <extracomment>ImgBtnNoN</extracomment>
            <translation>No</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>OK</source>
            <extracomment>ImgBtnOkN</extracomment>
            <translation>Aceptar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Register Online</source>
            <extracomment>ImgBtnOnlineRegN</extracomment>
            <translation>Registrarse</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Refresh</source>
            <extracomment>ImgBtnRefresh2N</extracomment>
            <translation>Actualizar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Review Steps</source>
            <extracomment>ImgBtnReviewN</extracomment>
            <translation>Ver pasos</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Save</source>
            <extracomment>ImgBtnSaveN</extracomment>
            <translation>Guardar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Skip</source>
            <extracomment>ImgBtnSkip2N</extracomment>
            <translation>Omitir</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Skip WPS</source>
            <extracomment>ImgBtnSkipN</extracomment>
            <translation>Sin WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Start Setup</source>
            <extracomment>ImgBtnStartN</extracomment>
            <translation>Empezar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>User Guide</source>
            <extracomment>ImgBtnUGN</extracomment>
            <translation>Guía</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use WPS</source>
            <extracomment>ImgBtnUseWPSN</extracomment>
            <translation>Usar WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Yes</source>
            <extracomment>ImgBtnYesN</extracomment>
            <translation>Sí</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>These adapters were found on your network. Select one to see its settings.</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Se encontraron estos adaptadores en su red. Elija uno para ver sus ajustes.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapters</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Adaptadores</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Domain</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Dominio</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Firmware</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Firmware</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>MAC address</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Dirección MAC</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 GHz</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>2,4 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>SSID</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>SSID</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Canal</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Seguridad</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the adapter to set up</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Elija el adaptador que configurar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug one end of the Ethernet cable into the adapter and the other end into a free LAN port of your router.</source>
            <extracomment>ImgFrBgAPInst2</extracomment>
            <translation>Conecte un extremo del cable Ethernet al adaptador y el otro a un puerto LAN libre del router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect the adapter to your router</source>
            <extracomment>ImgFrBgAPInst2</extracomment>
            <translation>Conecte el adaptador al router</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug the power adapter into the gaming adapter and into a wall outlet. Wait about 30 seconds while it starts.</source>
            <extracomment>ImgFrBgAPInst3</extracomment>
            <translation>Enchufe el adaptador de corriente al adaptador de juegos y a la pared. Espere unos 30 segundos a que arranque.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect the power</source>
            <extracomment>ImgFrBgAPInst3</extracomment>
            <translation>Conecte la alimentación</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The Power light should be on and the LAN light on or flashing.</source>
            <extracomment>ImgFrBgAPInst4</extracomment>
            <translation>La luz Power debe estar encendida, y la luz LAN encendida o parpadeando.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check the lights</source>
            <extracomment>ImgFrBgAPInst4</extracomment>
            <translation>Revise las luces</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Next. The wizard looks for adapters on your network.</source>
            <extracomment>ImgFrBgAPInst5</extracomment>
            <translation>Haga clic en Siguiente. El asistente busca adaptadores en su red.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Go through the steps again.</source>
            <extracomment>ImgFrBgAPInst5</extracomment>
            <translation>Repase los pasos.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ready to find the adapter</source>
            <extracomment>ImgFrBgAPInst5</extracomment>
            <translation>Listo para buscar el adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the access point, set its password and choose how it gets its address.</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Dé nombre al punto de acceso, fije su contraseña y elija cómo obtiene su dirección.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 32 characters</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Hasta 32 caracteres</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Device name</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Nombre</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 15 characters</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Hasta 15 caracteres</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Automatic or a fixed address</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Automática o fija</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Address</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Dirección</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>IP address</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Dirección IP</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Subnet mask</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Máscara</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Gateway</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Pasarela</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Access point basics</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Punto de acceso: lo básico</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Current and new settings of the access point. Save stores the new ones.</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Ajustes actuales y nuevos del punto de acceso. Guardar aplica los nuevos.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Current</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Actual</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>New</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Nuevo</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (5 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Nombre de red (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel (5 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Canal (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security (5 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Seguridad (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Nombre de red (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Canal (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Seguridad (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check the access point settings</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Revise los ajustes del punto de acceso</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type a passphrase to create the key, or type the key itself.</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>Escriba una frase de paso para crear la clave, o la propia clave.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Key length</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>Longitud</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 16 characters</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>Hasta 16 caracteres</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Passphrase</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>Frase de paso</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>10 or 26 digits, 0-9 and A-F</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>10 o 26 dígitos, 0-9 y A-F</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>Clave WEP</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key (5 GHz)</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>Clave WEP (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfWEPG</extracomment>
            <translation>Clave WEP (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the encryption and type the password of the access point's network.</source>
            <extracomment>ImgFrBgAPProfWPAPSKA</extracomment>
            <translation>Elija el cifrado y escriba la contraseña de la red del punto de acceso.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Encryption</source>
            <extracomment>ImgFrBgAPProfWPAPSKA</extracomment>
            <translation>Cifrado</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters</source>
            <extracomment>ImgFrBgAPProfWPAPSKA</extracomment>
            <translation>8 a 63 caracteres</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA password (5 GHz)</source>
            <extracomment>ImgFrBgAPProfWPAPSKA</extracomment>
            <translation>Contraseña WPA (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA password (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfWPAPSKG</extracomment>
            <translation>Contraseña WPA (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the access point's wireless network and choose its security.</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>Dé nombre a la red inalámbrica del punto de acceso y elija su seguridad.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>Nombre de red</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Whether devices see the network</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>Si los equipos ven la red</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Show name</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>Mostrar nombre</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless settings (5 GHz)</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>Ajustes inalámbricos (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless settings (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfWirelessG</extracomment>
            <translation>Ajustes inalámbricos (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Pick the band or bands the access point sends on.</source>
            <extracomment>ImgFrBgAPProfWlMode</extracomment>
            <translation>Elija la banda o bandas en las que emite el punto de acceso.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz and 5 GHz</source>
            <extracomment>ImgFrBgAPProfWlMode</extracomment>
            <translation>2,4 GHz y 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band of the access point</source>
            <extracomment>ImgFrBgAPProfWlMode</extracomment>
            <translation>Elija la banda del punto de acceso</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the channel both adapters use. Auto lets the adapter pick a free one.</source>
            <extracomment>ImgFrBgAdHoc</extracomment>
            <translation>Elija el canal de ambos adaptadores. Con Auto el adaptador elige uno libre.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Auto is fine in most homes</source>
            <extracomment>ImgFrBgAdHoc</extracomment>
            <translation>Auto sirve en casi todas las casas</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Head-to-head settings</source>
            <extracomment>ImgFrBgAdHoc</extracomment>
            <translation>Ajustes cara a cara</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band and the channel both adapters use. Auto lets the adapter pick a free channel.</source>
            <extracomment>ImgFrBgAdHoc2</extracomment>
            <translation>Elija la banda y el canal de ambos adaptadores. Con Auto el adaptador elige un canal libre.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The same on both adapters</source>
            <extracomment>ImgFrBgAdHoc2</extracomment>
            <translation>Igual en ambos adaptadores</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Band</source>
            <extracomment>ImgFrBgAdHoc2</extracomment>
            <translation>Banda</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter will be set up as shown below. Click Next to save the settings; the adapter then restarts, which takes about a minute. Click Back to change something.</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>El adaptador se configurará como se muestra abajo. Siguiente guarda los ajustes; después el adaptador se reinicia, en un minuto más o menos. Atrás permite cambiar algo.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless network</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>Red inalámbrica</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter address</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>Dirección del adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network type</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>Tipo de red</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Subnet</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>Subred</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>DNS 1</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>DNS 1</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>DNS 2</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>DNS 2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check your settings</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>Revise los ajustes</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter will be set up as shown below. Click Save to store the settings; the adapter then restarts, which takes about a minute. Click Back to change something.</source>
            <extracomment>ImgFrBgConfirm2</extracomment>
            <translation>El adaptador se configurará como se muestra abajo. Guardar almacena los ajustes; después el adaptador se reinicia, en un minuto más o menos. Atrás permite cambiar algo.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose how the adapter joins your wireless network.</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>Elija cómo se une el adaptador a su red inalámbrica.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your router has a WPS button or a WPS PIN, the adapter gets the network settings straight from the router. No typing needed.</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>Si su router tiene un botón WPS o un PIN WPS, el adaptador recibe los ajustes directamente del router. Sin escribir nada.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose from a list</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>Elegir de una lista</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>See the wireless networks around the adapter, pick yours and type its password.</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>Vea las redes inalámbricas cercanas, elija la suya y escriba su contraseña.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How do you want to connect?</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>¿Cómo quiere conectarse?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setup is complete</source>
            <extracomment>ImgFrBgFinish</extracomment>
            <translation>Configuración terminada</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your gaming adapter is connected to your wireless network and ready to play.</source>
            <extracomment>ImgFrBgFinish</extracomment>
            <translation>Su adaptador de juegos está conectado a su red inalámbrica y listo para jugar.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Finish to close the wizard.</source>
            <extracomment>ImgFrBgFinish</extracomment>
            <translation>Haga clic en Finalizar para cerrar el asistente.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Register Online to register your adapter and hear about updates.</source>
            <extracomment>ImgFrBgFinish</extracomment>
            <translation>Con Registrarse, registre su adaptador y reciba novedades.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose whether two consoles play directly with each other, or your console goes online.</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>Elija si dos consolas juegan directamente entre sí, o si su consola se conecta a Internet.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Two consoles play directly, without a router.</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>Dos consolas juegan directamente, sin router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Head-to-head</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>Cara a cara</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your console goes online through your wireless router.</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>Su consola se conecta por su router inalámbrico.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Console to internet</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>Consola a Internet</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How will you play?</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>¿Cómo va a jugar?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Give the link between the two adapters a name and pick its channel. Use the same on both adapters.</source>
            <extracomment>ImgFrBgHProfSSIDA</extracomment>
            <translation>Dé un nombre al enlace entre los dos adaptadores y elija su canal. Igual en ambos.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 GHz channels</source>
            <extracomment>ImgFrBgHProfSSIDA</extracomment>
            <translation>Canales de 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the head-to-head network (5 GHz)</source>
            <extracomment>ImgFrBgHProfSSIDA</extracomment>
            <translation>Nombre de la red cara a cara (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz channels</source>
            <extracomment>ImgFrBgHProfSSIDG</extracomment>
            <translation>Canales de 2,4 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the head-to-head network (2.4 GHz)</source>
            <extracomment>ImgFrBgHProfSSIDG</extracomment>
            <translation>Nombre de la red cara a cara (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both adapters must use the same band.</source>
            <extracomment>ImgFrBgHProfWlMode</extracomment>
            <translation>Ambos adaptadores deben usar la misma banda.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Fast and less crowded.</source>
            <extracomment>ImgFrBgHProfWlMode</extracomment>
            <translation>Rápida y menos saturada.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Longer range.</source>
            <extracomment>ImgFrBgHProfWlMode</extracomment>
            <translation>Mayor alcance.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band</source>
            <extracomment>ImgFrBgHProfWlMode</extracomment>
            <translation>Elija la banda</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both adapters need the same wireless settings. Choose how this adapter gets them.</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Ambos adaptadores necesitan los mismos ajustes. Elija cómo los obtiene este.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set this adapter up first, then the other one.</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Configure primero este y luego el otro.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Create the settings for both adapters</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Crear los ajustes de ambos adaptadores</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use the name and channel of the other adapter.</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Use el nombre y el canal del otro adaptador.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the settings by hand</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Escribir los ajustes a mano</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up head-to-head play</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Configurar el juego cara a cara</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 1 of 5</source>
            <extracomment>ImgFrBgInstruction1</extracomment>
            <translation>Paso 1 de 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug the power adapter into the power socket on the back of the gaming adapter, then into a wall outlet.</source>
            <extracomment>ImgFrBgInstruction1</extracomment>
            <translation>Enchufe el adaptador de corriente en la toma de la parte trasera del adaptador de juegos y después en un enchufe de pared.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The Power light comes on. Give the adapter about 30 seconds to start up.</source>
            <extracomment>ImgFrBgInstruction1</extracomment>
            <translation>Se enciende la luz Power. Espere unos 30 segundos a que el adaptador arranque.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use only the power adapter that came in the box.</source>
            <extracomment>ImgFrBgInstruction1</extracomment>
            <translation>Use solo el adaptador de corriente incluido.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Last steps: 1 of 2</source>
            <extracomment>ImgFrBgInstruction10</extracomment>
            <translation>Últimos pasos: 1 de 2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your game console</source>
            <extracomment>ImgFrBgInstruction10</extracomment>
            <translation>Conecte su consola</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Unplug the Ethernet cable from your computer and plug it into your game console's network port. Leave the adapter switched on.</source>
            <extracomment>ImgFrBgInstruction10</extracomment>
            <translation>Desconecte el cable Ethernet del ordenador y conéctelo al puerto de red de su consola. Deje el adaptador encendido.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>You can switch your computer's Wi-Fi back on now.</source>
            <extracomment>ImgFrBgInstruction10</extracomment>
            <translation>Ya puede volver a encender el Wi-Fi de su ordenador.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Last steps: 2 of 2</source>
            <extracomment>ImgFrBgInstruction11</extracomment>
            <translation>Últimos pasos: 2 de 2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up your console</source>
            <extracomment>ImgFrBgInstruction11</extracomment>
            <translation>Configure su consola</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>On your game console, open the network settings, choose a wired connection and let it get its settings automatically. Then run the console's connection test.</source>
            <extracomment>ImgFrBgInstruction11</extracomment>
            <translation>En la consola, abra los ajustes de red, elija una conexión por cable con ajustes automáticos y haga la prueba de conexión.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your console now goes online through the adapter's wireless link.</source>
            <extracomment>ImgFrBgInstruction11</extracomment>
            <translation>Su consola se conecta ahora a través del enlace inalámbrico del adaptador.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 2 of 5</source>
            <extracomment>ImgFrBgInstruction2</extracomment>
            <translation>Paso 2 de 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your computer</source>
            <extracomment>ImgFrBgInstruction2</extracomment>
            <translation>Conecte su ordenador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Take the Ethernet cable that came with the adapter. Plug one end into the adapter's LAN port and the other end into your computer's network port.</source>
            <extracomment>ImgFrBgInstruction2</extracomment>
            <translation>Tome el cable Ethernet incluido. Conecte un extremo al puerto LAN del adaptador y el otro al puerto de red de su ordenador.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard reaches the adapter through this cable. At the end of setup you move the cable to your game console.</source>
            <extracomment>ImgFrBgInstruction2</extracomment>
            <translation>El asistente llega al adaptador por este cable. Al final pasará el cable a su consola.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 3 of 5</source>
            <extracomment>ImgFrBgInstruction3</extracomment>
            <translation>Paso 3 de 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Look at the front of the adapter. The Power light should be on, and the LAN light on or flashing.</source>
            <extracomment>ImgFrBgInstruction3</extracomment>
            <translation>Mire la parte frontal del adaptador. La luz Power debe estar encendida, y la luz LAN encendida o parpadeando.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>LAN light off? Check that both ends of the cable are pushed in until they click, and that your computer is switched on.</source>
            <extracomment>ImgFrBgInstruction3</extracomment>
            <translation>¿Luz LAN apagada? Compruebe que ambos extremos del cable encajan con un clic y que el ordenador está encendido.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 4 of 5</source>
            <extracomment>ImgFrBgInstruction4</extracomment>
            <translation>Paso 4 de 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Prepare your computer</source>
            <extracomment>ImgFrBgInstruction4</extracomment>
            <translation>Prepare su ordenador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your computer must be on the same network as the adapter. If it is also connected by Wi-Fi, switch Wi-Fi off until setup is finished.</source>
            <extracomment>ImgFrBgInstruction4</extracomment>
            <translation>Su ordenador debe estar en la misma red que el adaptador. Si también usa Wi-Fi, apague el Wi-Fi hasta terminar.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your firewall asks whether the Setup Wizard may use the network, allow it.</source>
            <extracomment>ImgFrBgInstruction4</extracomment>
            <translation>Si el cortafuegos pregunta si el asistente puede usar la red, permítalo.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 5 of 5</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>Paso 5 de 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ready to find your adapter</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>Listo para buscar el adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Next. The wizard looks for the adapter on your network and signs in to it.</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>Haga clic en Siguiente. El asistente busca el adaptador en su red e inicia sesión en él.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If you are asked for a password, enter the adapter's password. A new adapter uses the factory password printed on its label.</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>Si se le pide una contraseña, escriba la del adaptador. Un adaptador nuevo usa la contraseña de fábrica impresa en su etiqueta.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Something missed? Go through the steps again.</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>¿Se le pasó algo? Repase los pasos.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter needs its own address on your network. Most home routers hand one out automatically.</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>El adaptador necesita su propia dirección en la red. La mayoría de los routers domésticos la asignan solos.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Recommended for most home networks.</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Recomendado para la mayoría de las redes.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Get an address automatically (DHCP)</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Obtener una dirección automáticamente (DHCP)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Only when your network has no DHCP server.</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Solo si su red no tiene servidor DHCP.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use a fixed address</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Usar una dirección fija</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>For example 192.168.1.50</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Por ejemplo 192.168.1.50</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Filled in for you when left empty</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Se rellena si queda vacía</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Usually your router's address</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Suele ser la del router</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Default gateway</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Puerta de enlace</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How does the adapter get its address?</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>¿Cómo obtiene el adaptador su dirección?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Please read the license agreement for the adapter and its setup software. You need to accept it to continue.</source>
            <extracomment>ImgFrBgLicense</extracomment>
            <translation>Lea el contrato de licencia del adaptador y de su software. Debe aceptarlo para continuar.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Scroll to read the whole agreement, then tick the box below it.</source>
            <extracomment>ImgFrBgLicense</extracomment>
            <translation>Desplácese hasta el final del contrato y marque la casilla de debajo.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>I accept the terms of the license agreement</source>
            <extracomment>ImgFrBgLicense</extracomment>
            <translation>Acepto los términos del contrato de licencia</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>License agreement</source>
            <extracomment>ImgFrBgLicense</extracomment>
            <translation>Contrato de licencia</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter has joined your wireless network. Click Next for the last steps: connecting your game console.</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>El adaptador se ha unido a su red inalámbrica. Haga clic en Siguiente para los últimos pasos: conectar su consola.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connected</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>Conectado</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Signal</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>Señal</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Quality</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>Calidad</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your adapter is connected</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>Su adaptador está conectado</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter could not join the wireless network. Check that your router is switched on and within reach, and that you chose the right network. Click Back to start again.</source>
            <extracomment>ImgFrBgLinkStatusFail1</extracomment>
            <translation>El adaptador no pudo unirse a la red. Compruebe que el router está encendido y a su alcance, y que eligió la red correcta. Atrás para empezar de nuevo.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter is not connected</source>
            <extracomment>ImgFrBgLinkStatusFail1</extracomment>
            <translation>El adaptador no está conectado</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The password or key may be wrong, or the security type may not match your router's. Check them (they are case-sensitive) and click Back to try again.</source>
            <extracomment>ImgFrBgLinkStatusFail2</extracomment>
            <translation>Puede que la contraseña o la clave sean incorrectas, o que la seguridad no coincida con la del router. Revíselas (distinguen mayúsculas) y haga clic en Atrás.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The network did not let the adapter in</source>
            <extracomment>ImgFrBgLinkStatusFail2</extracomment>
            <translation>La red no dejó entrar al adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not get the settings from your router. Press the router's WPS button within two minutes of starting, and make sure no other device uses WPS at the same time. Click Back to try again.</source>
            <extracomment>ImgFrBgLinkStatusFailPBC</extracomment>
            <translation>El adaptador no recibió los ajustes del router. Pulse el botón WPS del router en menos de dos minutos y asegúrese de que ningún otro dispositivo usa WPS a la vez. Atrás para reintentar.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS push-button setup did not finish</source>
            <extracomment>ImgFrBgLinkStatusFailPBC</extracomment>
            <translation>La configuración WPS por botón no terminó</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your router did not accept the adapter's PIN in time. Enter the PIN exactly as shown and start WPS on the router within two minutes. Click Back to try again.</source>
            <extracomment>ImgFrBgLinkStatusFailPIN</extracomment>
            <translation>Su router no aceptó a tiempo el PIN del adaptador. Escriba el PIN tal como se muestra e inicie WPS en el router en menos de dos minutos. Atrás para reintentar.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS PIN setup did not finish</source>
            <extracomment>ImgFrBgLinkStatusFailPIN</extracomment>
            <translation>La configuración WPS por PIN no terminó</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your adapter still uses its factory password. Choose a new one so that nobody else can change its settings. The adapter starts using it when your settings are saved.</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Su adaptador aún usa la contraseña de fábrica. Elija una nueva para que nadie más pueda cambiar sus ajustes. Se aplica al guardar los ajustes.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Passwords are case-sensitive. Keep the new one in a safe place: you need it to change the adapter's settings later.</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Distingue mayúsculas y minúsculas. Guárdela en un lugar seguro: la necesitará para cambiar los ajustes más adelante.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type it once more</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Escríbala otra vez</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Confirm password</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Confirmar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Remember the password on this computer</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Recordar la contraseña en este ordenador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose a new adapter password</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Elija una contraseña nueva</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter can connect a game console to a wireless network, or give a wired network its own wireless access point.</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>El adaptador puede conectar una consola a una red inalámbrica, o dar a una red cableada su propio punto de acceso.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adds wireless to your wired network.</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>Añade red inalámbrica a su red cableada.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Access point</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>Punto de acceso</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connects your game console to a wireless network.</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>Conecta su consola a una red inalámbrica.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Gaming adapter</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>Adaptador de juegos</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How will you use the adapter?</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>¿Cómo usará el adaptador?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the password (passphrase) of your WPA or WPA2 network. It is case-sensitive.</source>
            <extracomment>ImgFrBgPSK1</extracomment>
            <translation>Escriba la contraseña (frase de paso) de su red WPA o WPA2. Distingue mayúsculas y minúsculas.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hexadecimal digits</source>
            <extracomment>ImgFrBgPSK1</extracomment>
            <translation>8 a 63 caracteres, o 64 dígitos hexadecimales</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the network password</source>
            <extracomment>ImgFrBgPSK1</extracomment>
            <translation>Escriba la contraseña de la red</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the password (passphrase) of your WPA2 network. It is case-sensitive.</source>
            <extracomment>ImgFrBgPSK2</extracomment>
            <translation>Escriba la contraseña (frase de paso) de su red WPA2. Distingue mayúsculas y minúsculas.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WPA2 password</source>
            <extracomment>ImgFrBgPSK2</extracomment>
            <translation>Escriba la contraseña WPA2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your router supports Wi-Fi Protected Setup, the adapter can take the network's security settings from it.</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>Si su router admite Wi-Fi Protected Setup, el adaptador puede tomar de él los ajustes de seguridad.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Quick: press a button on the router.</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>Rápido: pulse un botón del router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Without WPS</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>Sin WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the security settings yourself.</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>Escriba usted los ajustes de seguridad.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up security with WPS?</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>¿Configurar la seguridad con WPS?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Find the WPS button on your router. It is often marked WPS or shows two curved arrows.</source>
            <extracomment>ImgFrBgSPWPS</extracomment>
            <translation>Busque el botón WPS del router. Suele llevar la marca WPS o dos flechas curvas.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press it. Some routers need it held for a few seconds; see the router's guide.</source>
            <extracomment>ImgFrBgSPWPS</extracomment>
            <translation>Púlselo. Algunos routers piden mantenerlo unos segundos; vea su manual.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Within two minutes, click Next here.</source>
            <extracomment>ImgFrBgSPWPS</extracomment>
            <translation>En menos de dos minutos, haga clic aquí en Siguiente.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press the WPS button on your router</source>
            <extracomment>ImgFrBgSPWPS</extracomment>
            <translation>Pulse el botón WPS del router</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not get the security settings from your router in time. Click Back to try again, or set up the security yourself.</source>
            <extracomment>ImgFrBgSPWPSFail</extracomment>
            <translation>El adaptador no recibió a tiempo los ajustes de seguridad del router. Atrás para reintentar, o configure usted la seguridad.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS did not finish</source>
            <extracomment>ImgFrBgSPWPSFail</extracomment>
            <translation>WPS no terminó</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the name (SSID) of the wireless network the adapter should join, exactly as your router shows it. Names are case-sensitive.</source>
            <extracomment>ImgFrBgSSID</extracomment>
            <translation>Escriba el nombre (SSID) de la red inalámbrica tal como lo muestra su router. Distingue mayúsculas y minúsculas.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (SSID)</source>
            <extracomment>ImgFrBgSSID</extracomment>
            <translation>Nombre de red (SSID)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>What is your network called?</source>
            <extracomment>ImgFrBgSSID</extracomment>
            <translation>¿Cómo se llama su red?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the security that is set on your router. You find it in the router's wireless settings, usually next to the network password.</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>Elija la seguridad configurada en su router. Está en sus ajustes inalámbricos, normalmente junto a la contraseña de la red.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The most common. Uses a password of 8 to 63 characters.</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>La más común. Contraseña de 8 a 63 caracteres.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA or WPA2 Personal</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>WPA o WPA2 Personal</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Older routers. Uses a key of 10 or 26 digits, or a passphrase.</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>Routers antiguos. Clave de 10 o 26 dígitos, o una frase de paso.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>WEP</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not recommended: anyone nearby can use the network.</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>No recomendado: cualquiera cerca puede usar la red.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>No security</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>Sin seguridad</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Which security does your network use?</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>¿Qué seguridad usa su red?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the network's security</source>
            <extracomment>ImgFrBgSecurity2</extracomment>
            <translation>Elija la seguridad de la red</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WPA or WPA2. Type its password (passphrase): the same one your other devices use for it.</source>
            <extracomment>ImgFrBgSetPSK1</extracomment>
            <translation>Esta red está protegida con WPA o WPA2. Escriba su contraseña (frase de paso): la misma que usan sus otros dispositivos.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hexadecimal digits. Passwords are case-sensitive.</source>
            <extracomment>ImgFrBgSetPSK1</extracomment>
            <translation>8 a 63 caracteres, o 64 dígitos hex. Distingue mayúsculas y minúsculas.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WPA2. Type its password (passphrase): the same one your other devices use for it.</source>
            <extracomment>ImgFrBgSetPSK2</extracomment>
            <translation>Esta red está protegida con WPA2. Escriba su contraseña (frase de paso): la misma que usan sus otros dispositivos.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WEP. Type its passphrase, or type one key exactly as it is set on your router.</source>
            <extracomment>ImgFrBgSetWEP</extracomment>
            <translation>Esta red está protegida con WEP. Escriba su frase de paso, o una clave tal como está en su router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>or</source>
            <extracomment>ImgFrBgSetWEP</extracomment>
            <translation>o</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 or 13 characters, or 10 or 26 hex digits</source>
            <extracomment>ImgFrBgSetWEP</extracomment>
            <translation>5 o 13 caracteres, o 10 o 26 dígitos hex</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the network's WEP key</source>
            <extracomment>ImgFrBgSetWEP</extracomment>
            <translation>Escriba la clave WEP de la red</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type a passphrase to create the keys, or type the key exactly as it is set on your router.</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Escriba una frase de paso para crear las claves, o la clave tal como está en su router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA2 protects your network much better than WEP. If your router offers WPA2, consider switching to it.</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>WPA2 protege su red mucho mejor que WEP. Si su router ofrece WPA2, considere cambiar a él.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>64-bit keys have 10 digits, 128-bit keys 26</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>64 bits: 10 dígitos; 128 bits: 26</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Optional: creates the keys for you</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Opcional: crea las claves</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Digits 0-9 and letters A-F</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Dígitos 0-9 y letras A-F</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The key your router uses, usually 1</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>La de su router, normalmente 1</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Key number</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>N.º de clave</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Leave it on Auto if unsure</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Si duda, deje Auto</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Authentication</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Autenticación</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WEP key</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Escriba la clave WEP</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter has looked for wireless networks nearby. Select yours and click Connect. Not in the list? Click Refresh to look again, or Manual Setup to type its details.</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>El adaptador ha buscado redes cercanas. Elija la suya y haga clic en Conectar. ¿No aparece? Actualizar busca de nuevo; Manual le deja escribir sus datos.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>GHz</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ch</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>Can.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click a heading to sort the list by it.</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>Haga clic en un encabezado para ordenar la lista.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Networks the adapter can see</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>Redes que ve el adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose your wireless network</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>Elija su red inalámbrica</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the encryption your router uses and type the network's password (passphrase).</source>
            <extracomment>ImgFrBgWPAPSK</extracomment>
            <translation>Elija el cifrado que usa su router y escriba la contraseña (frase de paso) de la red.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Leave TKIP or AES if unsure</source>
            <extracomment>ImgFrBgWPAPSK</extracomment>
            <translation>Si duda, deje TKIP o AES</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hex digits</source>
            <extracomment>ImgFrBgWPAPSK</extracomment>
            <translation>8 a 63 caracteres, o 64 dígitos hex</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WPA password</source>
            <extracomment>ImgFrBgWPAPSK</extracomment>
            <translation>Escriba la contraseña WPA</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both ways give the adapter your network's settings. Choose the one your router offers.</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>Ambos dan al adaptador los ajustes de su red. Elija el que ofrezca su router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press the WPS button on your router.</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>Pulse el botón WPS de su router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Push button</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>Botón</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the adapter's PIN into your router's settings page.</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>Escriba el PIN del adaptador en la página de ajustes del router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>PIN</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>PIN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose a WPS method</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>Elija un método WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Within two minutes, click OK here. The adapter then gets the settings from your router.</source>
            <extracomment>ImgFrBgWPSPBC</extracomment>
            <translation>En menos de dos minutos, haga clic aquí en Aceptar. El adaptador recibe entonces los ajustes del router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Help</source>
            <extracomment>ImgFrBgWPSPBC</extracomment>
            <translation>Guía</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not sure where the button is? The user guide shows you.</source>
            <extracomment>ImgFrBgWPSPBC</extracomment>
            <translation>¿Dónde está el botón? La Guía del usuario se lo muestra.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your router lets the adapter in when you give it this PIN.</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>El router deja entrar al adaptador cuando le da este PIN.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter PIN</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>PIN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Open your router's settings page in a web browser and go to its WPS section.</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>Abra la página de ajustes del router en un navegador y vaya a la sección WPS.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the PIN method and enter the PIN shown above.</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>Elija el método PIN y escriba el PIN de arriba.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Start WPS on the router, then click Next here within two minutes.</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>Inicie WPS en el router y haga clic aquí en Siguiente en menos de dos minutos.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the adapter's PIN in your router</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>Escriba el PIN del adaptador en el router</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter is getting the settings from your router. Then it saves them and restarts, which can take up to two minutes. Please leave the adapter switched on.</source>
            <extracomment>ImgFrBgWPSProgress</extracomment>
            <translation>El adaptador recibe los ajustes del router. Después los guarda y se reinicia, lo que puede tardar dos minutos. Deje el adaptador encendido.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Progress</source>
            <extracomment>ImgFrBgWPSProgress</extracomment>
            <translation>Progreso</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard goes on by itself when it is done.</source>
            <extracomment>ImgFrBgWPSProgress</extracomment>
            <translation>El asistente sigue solo al terminar.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connecting with WPS</source>
            <extracomment>ImgFrBgWPSProgress</extracomment>
            <translation>Conexión con WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This wizard connects your dual-band gaming adapter to your wireless network, so your game console can go online without a long cable.</source>
            <extracomment>ImgFrBgWelcome</extracomment>
            <translation>Este asistente conecta su adaptador de juegos de doble banda a su red inalámbrica, para que su consola se conecte a Internet sin un cable largo.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>It takes about five minutes. Keep the name and password of your wireless network at hand.</source>
            <extracomment>ImgFrBgWelcome</extracomment>
            <translation>Tarda unos cinco minutos. Tenga a mano el nombre y la contraseña de su red inalámbrica.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The User Guide explains every step in more detail.</source>
            <extracomment>ImgFrBgWelcome</extracomment>
            <translation>La Guía del usuario explica cada paso con más detalle.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band routers send on 2.4 GHz and on 5 GHz. Pick the band of your network.</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>Los routers de doble banda emiten en 2,4 GHz y en 5 GHz. Elija la banda de su red.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter uses whichever band it finds.</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>El adaptador usa la banda que encuentre.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz or 5 GHz</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>2,4 GHz o 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Fast and less crowded; shorter range.</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>Rápida y menos saturada; menor alcance.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Longer range; works with every router.</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>Mayor alcance; sirve con cualquier router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Which band does your network use?</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>¿Qué banda usa su red?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Please wait a moment</source>
            <extracomment>ImgProgAPTitle1</extracomment>
            <translation>Espere un momento</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Searching for adapters</source>
            <extracomment>ImgProgAPTitle1</extracomment>
            <translation>Buscando adaptadores</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This can take a minute</source>
            <extracomment>ImgProgAPTitle2</extracomment>
            <translation>Puede tardar un minuto</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Saving the access point</source>
            <extracomment>ImgProgAPTitle2</extracomment>
            <translation>Guardando el punto de acceso</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Signing in to the adapter</source>
            <extracomment>ImgProgTitle1</extracomment>
            <translation>Entrando en el adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Keep the adapter switched on</source>
            <extracomment>ImgProgTitle2</extracomment>
            <translation>No apague el adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setting up the adapter</source>
            <extracomment>ImgProgTitle2</extracomment>
            <translation>Configurando el adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not connected</source>
            <extracomment>_linkDown</extracomment>
            <translation>Sin conexión</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Power</source>
            <extracomment>illustrations</extracomment>
            <translation>Power</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>LAN</source>
            <extracomment>illustrations</extracomment>
            <translation>LAN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless</source>
            <extracomment>illustrations</extracomment>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>on</source>
            <extracomment>illustrations</extracomment>
            <translation>activa</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>may flash</source>
            <extracomment>illustrations</extracomment>
            <translation>parpadea</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS button</source>
            <extracomment>illustrations</extracomment>
            <translation>Botón WPS</translation>
        </message>
    </context>
</TS>
