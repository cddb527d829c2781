<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
    <context>
        <name>Skin</name>
        <message>
            <location filename="../pictures.json"/>
            <source>Gaming Adapter Setup</source>
            <extracomment>Page ImgBgMain1 and 64 more; 300 px wide</extracomment>
            <translation>Configuración del adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band wireless  ·  2.4 GHz and 5 GHz</source>
            <extracomment>Page ImgBgMain1 and 64 more; 300 px wide</extracomment>
            <translation>Inalámbrico de doble banda  ·  2,4 GHz y 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band wireless gaming adapter  ·  Setup Wizard</source>
            <extracomment>Page ImgBgMain1 and 42 more; 670 px wide</extracomment>
            <translation>Adaptador de juegos inalámbrico de doble banda  ·  Asistente de configuración</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Welcome</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>Inicio</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Prepare</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>Preparar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>Red</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>Conectar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Finish</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>Finalizar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Manual Setup</source>
            <extracomment>Button face ImgAdvSetupH and 2 more; 130 px wide</extracomment>
            <translation>Ajuste manual</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the new password for the adapter twice.</source>
            <extracomment>Dialog ImgBgChangePW; 263 px wide</extracomment>
            <translation>Escriba dos veces la clave nueva del adaptador.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>New password</source>
            <extracomment>Dialog ImgBgChangePW and 1 more; 98 px wide</extracomment>
            <translation>Nueva clave</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Confirm</source>
            <extracomment>Dialog ImgBgChangePW; 98 px wide</extracomment>
            <translation>Confirmar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 15 characters. Case-sensitive.</source>
            <extracomment>Dialog ImgBgChangePW; 150 px wide</extracomment>
            <translation>Hasta 15 caracteres. Distingue entre mayúsculas y minúsculas.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Change password</source>
            <extracomment>Dialog ImgBgChangePW; 247 px wide</extracomment>
            <translation>Cambiar clave</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setup Wizard</source>
            <extracomment>Page ImgBgMain1 and 1 more; 184 px wide</extracomment>
            <translation>Asistente</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your dual-band wireless gaming adapter to your wireless network.</source>
            <extracomment>Page ImgBgMain1; 410 px wide</extracomment>
            <translation>Conecte su adaptador de juegos inalámbrico de doble banda a su red inalámbrica.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the password of your gaming adapter to sign in.</source>
            <extracomment>Dialog ImgBgPassword; 230 px wide</extracomment>
            <translation>Escriba la clave del adaptador para iniciar sesión.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Password</source>
            <extracomment>Dialog ImgBgPassword and 8 more; 88 px wide</extracomment>
            <translation>Clave</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>A new adapter uses the factory password printed on its label. Passwords are case-sensitive.</source>
            <extracomment>Dialog ImgBgPassword; 230 px wide</extracomment>
            <translation>Un adaptador nuevo usa la clave de fábrica impresa en su etiqueta. Las claves distinguen entre mayúsculas y minúsculas.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter password</source>
            <extracomment>Dialog ImgBgPassword; 214 px wide</extracomment>
            <translation>Clave del adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard cannot reach the adapter.</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 230 px wide</extracomment>
            <translation>El asistente no puede comunicarse con el adaptador.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is the adapter switched on?</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 214 px wide</extracomment>
            <translation>¿Está encendido el adaptador?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is the cable plugged in at both ends?</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 214 px wide</extracomment>
            <translation>¿Está conectado el cable en ambos extremos?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is your computer on the same network?</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 214 px wide</extracomment>
            <translation>¿Está su ordenador en la misma red?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Continue to try again.</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 230 px wide</extracomment>
            <translation>Pulse Continuar para reintentar.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter not found</source>
            <extracomment>Dialog ImgBgWarningNoAdapter and 1 more; 157 px wide</extracomment>
            <translation>Adaptador no hallado</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard cannot reach the adapter. Check its power and its cable, then click Continue.</source>
            <extracomment>Dialog ImgBgWarningNoAdapter2; 177 px wide</extracomment>
            <translation>El asistente no puede comunicarse con el adaptador. Compruebe la alimentación y el cable, y haga clic en Continuar.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not accept the password.</source>
            <extracomment>Dialog ImgBgWarningPW; 230 px wide</extracomment>
            <translation>El adaptador no aceptó la clave.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check it and try again; passwords are case-sensitive. Forgotten it? Reset the adapter to its factory settings as the user guide describes.</source>
            <extracomment>Dialog ImgBgWarningPW; 230 px wide</extracomment>
            <translation>Compruébela y vuelva a intentarlo; las claves distinguen entre mayúsculas y minúsculas. ¿La ha olvidado? Restablezca los ajustes de fábrica del adaptador como se explica en la guía del usuario.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wrong password</source>
            <extracomment>Dialog ImgBgWarningPW; 214 px wide</extracomment>
            <translation>Clave incorrecta</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network has no security.</source>
            <extracomment>Dialog ImgBgWarningSecrity; 230 px wide</extracomment>
            <translation>Esta red no tiene seguridad.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Anyone nearby can use it and may see what you send over it. Connect anyway?</source>
            <extracomment>Dialog ImgBgWarningSecrity; 230 px wide</extracomment>
            <translation>Cualquier persona cercana puede usarla y ver lo que usted envía a través de ella. ¿Desea conectarse de todos modos?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Don't show this warning again</source>
            <extracomment>Dialog ImgBgWarningSecrity; 214 px wide</extracomment>
            <translation>No volver a mostrar este aviso</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Open network</source>
            <extracomment>Dialog ImgBgWarningSecrity; 214 px wide</extracomment>
            <translation>Red abierta</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Back</source>
            <extracomment>Button face ImgBtnBackH and 5 more; 48 px wide</extracomment>
            <translation>Atrás</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Cancel</source>
            <extracomment>Button face ImgBtnCancelN and 4 more; 74 px wide</extracomment>
            <translation>Cancelar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect</source>
            <extracomment>Button face ImgBtnConnectN and 4 more; 70 px wide</extracomment>
            <translation>Conectar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Continue</source>
            <extracomment>Button face ImgBtnContinueH and 1 more; 74 px wide</extracomment>
            <translation>Continuar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter</source>
            <extracomment>Button face ImgBtnEnterN and 1 more; 50 px wide</extracomment>
            <translation>Aceptar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Exit</source>
            <extracomment>Button face ImgBtnExit2H and 5 more; 60 px wide</extracomment>
            <translation>Salir</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Finish</source>
            <extracomment>Button face ImgBtnFinishH and 2 more; 86 px wide</extracomment>
            <translation>Finalizar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Next</source>
            <extracomment>Button face ImgBtnNextH and 2 more; 71 px wide</extracomment>
            <translation>Siguiente</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>No</source>
            <extracomment>Button face ImgBtnNoH and 1 more; 66 px wide</extracomment>
            <translation>No</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>OK</source>
            <extracomment>Button face ImgBtnOkN and 2 more; 67 px wide</extracomment>
            <translation>Aceptar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Register Online</source>
            <extracomment>Button face ImgBtnOnlineRegH and 2 more; 136 px wide</extracomment>
            <translation>Registro en línea</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Refresh</source>
            <extracomment>Button face ImgBtnRefreshN and 4 more; 70 px wide</extracomment>
            <translation>Actualizar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Review Steps</source>
            <extracomment>Button face ImgBtnReviewH and 1 more; 139 px wide</extracomment>
            <translation>Repasar pasos</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Save</source>
            <extracomment>Button face ImgBtnSaveH and 2 more; 69 px wide</extracomment>
            <translation>Guardar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Skip</source>
            <extracomment>Button face ImgBtnSkip2H and 2 more; 55 px wide</extracomment>
            <translation>Omitir</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Skip WPS</source>
            <extracomment>Button face ImgBtnSkipH and 1 more; 115 px wide</extracomment>
            <translation>Sin WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Start Setup</source>
            <extracomment>Button face ImgBtnStartH and 1 more; 188 px wide</extracomment>
            <translation>Comenzar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>User Guide</source>
            <extracomment>Button face ImgBtnUGH and 2 more; 111 px wide</extracomment>
            <translation>Guía del usuario</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use WPS</source>
            <extracomment>Page ImgFrBgSPSelectWPS and 3 more; 169 px wide</extracomment>
            <translation>Usar WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Yes</source>
            <extracomment>Button face ImgBtnYesN and 1 more; 66 px wide</extracomment>
            <translation>Sí</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>These adapters were found on your network. Select one to see its settings.</source>
            <extracomment>Page ImgFrBgAPDevList; 532 px wide</extracomment>
            <translation>Se han encontrado estos adaptadores en su red. Seleccione uno para ver sus ajustes.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapters</source>
            <extracomment>Page ImgFrBgAPDevList; 152 px wide</extracomment>
            <translation>Adaptadores</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Domain</source>
            <extracomment>Page ImgFrBgAPDevList; 102 px wide</extracomment>
            <translation>Dominio</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Firmware</source>
            <extracomment>Page ImgFrBgAPDevList; 102 px wide</extracomment>
            <translation>Firmware</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>MAC address</source>
            <extracomment>Page ImgFrBgAPDevList; 102 px wide</extracomment>
            <translation>Dirección MAC</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 GHz</source>
            <extracomment>Page ImgFrBgWlMode and 3 more; 120 px wide</extracomment>
            <translation>5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz</source>
            <extracomment>Page ImgFrBgWlMode and 3 more; 128 px wide</extracomment>
            <translation>2,4 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>SSID</source>
            <extracomment>Page ImgFrBgAPDevList; 72 px wide</extracomment>
            <translation>SSID</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel</source>
            <comment>device list</comment>
            <extracomment>Page ImgFrBgAPDevList; 72 px wide</extracomment>
            <translation>Canal</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security</source>
            <comment>device list</comment>
            <extracomment>Page ImgFrBgAPDevList; 72 px wide</extracomment>
            <translation>Seguridad</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the adapter to set up</source>
            <extracomment>Page ImgFrBgAPDevList; 532 px wide</extracomment>
            <translation>Elija el adaptador que desea configurar</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug one end of the Ethernet cable into the adapter and the other end into a free LAN port of your router.</source>
            <extracomment>Page ImgFrBgAPInst2; 250 px wide</extracomment>
            <translation>Conecte un extremo del cable Ethernet al adaptador y el otro a un puerto LAN libre del router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect the adapter to your router</source>
            <extracomment>Page ImgFrBgAPInst2; 532 px wide</extracomment>
            <translation>Conecte el adaptador al router</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug the power adapter into the gaming adapter and into a wall outlet. Wait about 30 seconds while it starts.</source>
            <extracomment>Page ImgFrBgAPInst3; 250 px wide</extracomment>
            <translation>Enchufe el adaptador de corriente al adaptador de juegos y a una toma de corriente. Espere unos 30 segundos a que se inicie.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect the power</source>
            <extracomment>Page ImgFrBgAPInst3 and 1 more; 360 px wide</extracomment>
            <translation>Conecte la alimentación</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The Power light should be on and the LAN light on or flashing.</source>
            <extracomment>Page ImgFrBgAPInst4; 250 px wide</extracomment>
            <translation>La luz Power debe estar encendida y la luz LAN, encendida o parpadeando.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check the lights</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 360 px wide</extracomment>
            <translation>Revise las luces</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Next. The wizard looks for adapters on your network.</source>
            <extracomment>Page ImgFrBgAPInst5; 250 px wide</extracomment>
            <translation>Haga clic en Siguiente. El asistente busca adaptadores en su red.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Go through the steps again.</source>
            <extracomment>Page ImgFrBgAPInst5; 283 px wide</extracomment>
            <translation>Repase los pasos.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ready to find the adapter</source>
            <extracomment>Page ImgFrBgAPInst5; 532 px wide</extracomment>
            <translation>Listo para buscar el adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the access point, set its password and choose how it gets its address.</source>
            <extracomment>Page ImgFrBgAPProfBasic; 532 px wide</extracomment>
            <translation>Asigne un nombre al punto de acceso, establezca su clave y elija cómo obtiene su dirección.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 32 characters</source>
            <extracomment>Page ImgFrBgSSID and 5 more; 222 px wide</extracomment>
            <translation>Hasta 32 caracteres</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Device name</source>
            <extracomment>Page ImgFrBgAPProfBasic and 1 more; 110 px wide</extracomment>
            <translation>Nombre</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 15 characters</source>
            <extracomment>Page ImgFrBgAPProfBasic and 1 more; 230 px wide</extracomment>
            <translation>Hasta 15 caracteres</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Automatic or a fixed address</source>
            <extracomment>Page ImgFrBgAPProfBasic; 230 px wide</extracomment>
            <translation>Automática o fija</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Address</source>
            <extracomment>Page ImgFrBgAPProfBasic; 110 px wide</extracomment>
            <translation>Dirección</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>IP address</source>
            <extracomment>Page ImgFrBgInternet and 5 more; 86 px wide</extracomment>
            <translation>Dirección IP</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Subnet mask</source>
            <extracomment>Page ImgFrBgInternet and 2 more; 110 px wide</extracomment>
            <translation>Máscara</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Gateway</source>
            <extracomment>Page ImgFrBgConfirm and 2 more; 86 px wide</extracomment>
            <translation>P. de enlace</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Access point basics</source>
            <extracomment>Page ImgFrBgAPProfBasic; 532 px wide</extracomment>
            <translation>Ajustes básicos del punto de acceso</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Current and new settings of the access point. Save stores the new ones.</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 532 px wide</extracomment>
            <translation>Ajustes actuales y nuevos del punto de acceso. Haga clic en Guardar.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Current</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 170 px wide</extracomment>
            <translation>Actual</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>New</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 170 px wide</extracomment>
            <translation>Nuevo</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Nombre de red (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Canal (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Seguridad (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Nombre de red (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Canal (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Seguridad (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check the access point settings</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 532 px wide</extracomment>
            <translation>Revise los ajustes del punto de acceso</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type a passphrase to create the key, or type the key itself.</source>
            <extracomment>Page ImgFrBgAPProfWEPA and 1 more; 532 px wide</extracomment>
            <translation>Escriba una frase secreta para crear la clave, o escriba directamente la clave.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Key length</source>
            <extracomment>Page ImgFrBgWEP and 3 more; 111 px wide</extracomment>
            <translation>Bits de clave</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 16 characters</source>
            <extracomment>Page ImgFrBgSetWEP and 2 more; 229 px wide</extracomment>
            <translation>Hasta 16 caracteres</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Passphrase</source>
            <extracomment>Page ImgFrBgWEP and 4 more; 111 px wide</extracomment>
            <translation>Frase secreta</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>10 or 26 digits, 0-9 and A-F</source>
            <extracomment>Page ImgFrBgAPProfWEPA and 1 more; 229 px wide</extracomment>
            <translation>10 o 26 dígitos, 0-9 y A-F</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key</source>
            <extracomment>Page ImgFrBgWEP and 4 more; 111 px wide</extracomment>
            <translation>Clave WEP</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWEPA; 532 px wide</extracomment>
            <translation>Clave WEP (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWEPG; 532 px wide</extracomment>
            <translation>Clave WEP (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the encryption and type the password of the access point's network.</source>
            <extracomment>Page ImgFrBgAPProfWPAPSKA and 1 more; 532 px wide</extracomment>
            <translation>Elija el cifrado y escriba la clave de la red del punto de acceso.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Encryption</source>
            <extracomment>Page ImgFrBgConfirm and 4 more; 111 px wide</extracomment>
            <translation>Cifrado</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters</source>
            <extracomment>Page ImgFrBgAPProfWPAPSKA and 1 more; 229 px wide</extracomment>
            <translation>De 8 a 63 caracteres</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA password (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWPAPSKA; 532 px wide</extracomment>
            <translation>Clave WPA (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA password (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWPAPSKG; 532 px wide</extracomment>
            <translation>Clave WPA (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the access point's wireless network and choose its security.</source>
            <extracomment>Page ImgFrBgAPProfWirelessA and 1 more; 532 px wide</extracomment>
            <translation>Asigne un nombre a la red inalámbrica del punto de acceso y elija su seguridad.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name</source>
            <extracomment>Page ImgFrBgConfirm and 6 more; 102 px wide</extracomment>
            <translation>Nombre de red</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel</source>
            <extracomment>Page ImgFrBgConfirm and 7 more; 102 px wide</extracomment>
            <translation>Canal</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Whether devices see the network</source>
            <extracomment>Page ImgFrBgAPProfWirelessA and 1 more; 230 px wide</extracomment>
            <translation>Si los dispositivos ven la red</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Show name</source>
            <extracomment>Page ImgFrBgAPProfWirelessA and 1 more; 110 px wide</extracomment>
            <translation>Mostrar nombre</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security</source>
            <extracomment>Page ImgFrBgConfirm and 4 more; 107 px wide</extracomment>
            <translation>Seguridad</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless settings (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWirelessA; 532 px wide</extracomment>
            <translation>Ajustes inalámbricos (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless settings (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWirelessG; 532 px wide</extracomment>
            <translation>Ajustes inalámbricos (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Pick the band or bands the access point sends on.</source>
            <extracomment>Page ImgFrBgAPProfWlMode; 532 px wide</extracomment>
            <translation>Elija la banda o las bandas en las que emite el punto de acceso.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz and 5 GHz</source>
            <extracomment>Page ImgFrBgAPProfWlMode; 420 px wide</extracomment>
            <translation>2,4 GHz y 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band of the access point</source>
            <extracomment>Page ImgFrBgAPProfWlMode; 532 px wide</extracomment>
            <translation>Elija la banda del punto de acceso</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the channel both adapters use. Auto lets the adapter pick a free one.</source>
            <extracomment>Page ImgFrBgAdHoc; 532 px wide</extracomment>
            <translation>Elija el canal que usan ambos adaptadores. Con Auto, el adaptador elige uno libre.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Auto is fine in most homes</source>
            <extracomment>Page ImgFrBgAdHoc and 1 more; 242 px wide</extracomment>
            <translation>Auto sirve en la mayoría de los hogares</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Head-to-head settings</source>
            <extracomment>Page ImgFrBgAdHoc and 1 more; 532 px wide</extracomment>
            <translation>Ajustes cara a cara</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band and the channel both adapters use. Auto lets the adapter pick a free channel.</source>
            <extracomment>Page ImgFrBgAdHoc2; 532 px wide</extracomment>
            <translation>Elija la banda y el canal que usan ambos adaptadores. Con Auto, el adaptador elige un canal libre.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The same on both adapters</source>
            <extracomment>Page ImgFrBgAdHoc2; 242 px wide</extracomment>
            <translation>Igual en ambos adaptadores</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Band</source>
            <extracomment>Page ImgFrBgConfirm and 2 more; 102 px wide</extracomment>
            <translation>Banda</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter will be set up as shown below. Click Next to save the settings; the adapter then restarts, which takes about a minute. Click Back to change something.</source>
            <extracomment>Page ImgFrBgConfirm; 670 px wide</extracomment>
            <translation>El adaptador se configurará como se muestra abajo. Haga clic en Siguiente para guardar los ajustes; después, el adaptador se reinicia, lo que tarda alrededor de un minuto. Haga clic en Atrás para cambiar algo.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless network</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 200 px wide</extracomment>
            <translation>Red inalámbrica</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter address</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 230 px wide</extracomment>
            <translation>Dirección del adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network type</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 207 px wide</extracomment>
            <translation>Tipo de red</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Subnet</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 86 px wide</extracomment>
            <translation>Máscara</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>DNS 1</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 86 px wide</extracomment>
            <translation>DNS 1</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>DNS 2</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 86 px wide</extracomment>
            <translation>DNS 2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check your settings</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 670 px wide</extracomment>
            <translation>Revise sus ajustes</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter will be set up as shown below. Click Save to store the settings; the adapter then restarts, which takes about a minute. Click Back to change something.</source>
            <extracomment>Page ImgFrBgConfirm2; 670 px wide</extracomment>
            <translation>El adaptador se configurará como se muestra abajo. Haga clic en Guardar para guardar los ajustes; después, el adaptador se reinicia, lo que tarda alrededor de un minuto. Haga clic en Atrás para cambiar algo.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose how the adapter joins your wireless network.</source>
            <extracomment>Page ImgFrBgConnectMethod; 670 px wide</extracomment>
            <translation>Elija cómo se conecta el adaptador a su red inalámbrica.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your router has a WPS button or a WPS PIN, the adapter gets the network settings straight from the router. No typing needed.</source>
            <extracomment>Page ImgFrBgConnectMethod; 258 px wide</extracomment>
            <translation>Si su router tiene un botón WPS o un PIN WPS, el adaptador obtiene los ajustes de red directamente del router, sin que tenga que escribir nada.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose from a list</source>
            <extracomment>Page ImgFrBgConnectMethod; 259 px wide</extracomment>
            <translation>Elegir de una lista</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>See the wireless networks around the adapter, pick yours and type its password.</source>
            <extracomment>Page ImgFrBgConnectMethod; 259 px wide</extracomment>
            <translation>Vea las redes inalámbricas cercanas al adaptador, elija la suya y escriba su clave.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How do you want to connect?</source>
            <extracomment>Page ImgFrBgConnectMethod; 670 px wide</extracomment>
            <translation>¿Cómo quiere conectarse?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setup is complete</source>
            <extracomment>Page ImgFrBgFinish; 340 px wide</extracomment>
            <translation>Configuración terminada</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your gaming adapter is connected to your wireless network and ready to play.</source>
            <extracomment>Page ImgFrBgFinish; 330 px wide</extracomment>
            <translation>Su adaptador de juegos está conectado a su red inalámbrica y listo para jugar.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Finish to close the wizard.</source>
            <extracomment>Page ImgFrBgFinish; 330 px wide</extracomment>
            <translation>Haga clic en Finalizar para cerrar el asistente.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Register Online to register your adapter and hear about updates.</source>
            <extracomment>Page ImgFrBgFinish; 330 px wide</extracomment>
            <translation>Haga clic en Registro en línea para registrar su adaptador y recibir información sobre actualizaciones.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose whether two consoles play directly with each other, or your console goes online.</source>
            <extracomment>Page ImgFrBgGamingSetType; 532 px wide</extracomment>
            <translation>Elija si dos consolas juegan directamente entre sí, o si su consola se conecta a Internet.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Two consoles play directly, without a router.</source>
            <extracomment>Page ImgFrBgGamingSetType; 420 px wide</extracomment>
            <translation>Dos consolas juegan directamente, sin router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Head-to-head</source>
            <extracomment>Page ImgFrBgGamingSetType; 420 px wide</extracomment>
            <translation>Cara a cara</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your console goes online through your wireless router.</source>
            <extracomment>Page ImgFrBgGamingSetType; 420 px wide</extracomment>
            <translation>Su consola se conecta a Internet a través de su router inalámbrico.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Console to internet</source>
            <extracomment>Page ImgFrBgGamingSetType; 420 px wide</extracomment>
            <translation>Consola a Internet</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How will you play?</source>
            <extracomment>Page ImgFrBgGamingSetType; 532 px wide</extracomment>
            <translation>¿Cómo va a jugar?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Give the link between the two adapters a name and pick its channel. Use the same on both adapters.</source>
            <extracomment>Page ImgFrBgHProfSSIDA and 1 more; 532 px wide</extracomment>
            <translation>Asigne un nombre al enlace entre los dos adaptadores y elija su canal. Use los mismos en ambos adaptadores.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 GHz channels</source>
            <extracomment>Page ImgFrBgHProfSSIDA; 282 px wide</extracomment>
            <translation>Canales de 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the head-to-head network (5 GHz)</source>
            <extracomment>Page ImgFrBgHProfSSIDA; 532 px wide</extracomment>
            <translation>Nombre de la red cara a cara (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz channels</source>
            <extracomment>Page ImgFrBgHProfSSIDG; 282 px wide</extracomment>
            <translation>Canales de 2,4 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the head-to-head network (2.4 GHz)</source>
            <extracomment>Page ImgFrBgHProfSSIDG; 532 px wide</extracomment>
            <translation>Nombre de la red cara a cara (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both adapters must use the same band.</source>
            <extracomment>Page ImgFrBgHProfWlMode; 532 px wide</extracomment>
            <translation>Ambos adaptadores deben usar la misma banda.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Fast and less crowded.</source>
            <extracomment>Page ImgFrBgHProfWlMode; 420 px wide</extracomment>
            <translation>Rápida y menos saturada.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Longer range.</source>
            <extracomment>Page ImgFrBgHProfWlMode; 420 px wide</extracomment>
            <translation>Mayor alcance.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band</source>
            <extracomment>Page ImgFrBgHProfWlMode; 532 px wide</extracomment>
            <translation>Elija la banda</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both adapters need the same wireless settings. Choose how this adapter gets them.</source>
            <extracomment>Page ImgFrBgHeadSetOption; 532 px wide</extracomment>
            <translation>Ambos adaptadores necesitan los mismos ajustes inalámbricos. Elija cómo los obtiene este adaptador.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set this adapter up first, then the other one.</source>
            <extracomment>Page ImgFrBgHeadSetOption; 420 px wide</extracomment>
            <translation>Configure primero este adaptador y luego el otro.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Create the settings for both adapters</source>
            <extracomment>Page ImgFrBgHeadSetOption; 420 px wide</extracomment>
            <translation>Crear los ajustes de ambos adaptadores</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use the name and channel of the other adapter.</source>
            <extracomment>Page ImgFrBgHeadSetOption; 420 px wide</extracomment>
            <translation>Use el nombre y el canal del otro adaptador.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the settings by hand</source>
            <extracomment>Page ImgFrBgHeadSetOption; 420 px wide</extracomment>
            <translation>Escribir los ajustes a mano</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up head-to-head play</source>
            <extracomment>Page ImgFrBgHeadSetOption; 532 px wide</extracomment>
            <translation>Configurar el juego cara a cara</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 1 of 5</source>
            <extracomment>Page ImgFrBgInstruction1; 89 px wide</extracomment>
            <translation>Paso 1 de 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug the power adapter into the power socket on the back of the gaming adapter, then into a wall outlet.</source>
            <extracomment>Page ImgFrBgInstruction1; 360 px wide</extracomment>
            <translation>Enchufe el adaptador de corriente en la toma de la parte trasera del adaptador de juegos y después en un enchufe de pared.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The Power light comes on. Give the adapter about 30 seconds to start up.</source>
            <extracomment>Page ImgFrBgInstruction1; 360 px wide</extracomment>
            <translation>Se enciende la luz Power. Espere unos 30 segundos a que el adaptador arranque.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use only the power adapter that came in the box.</source>
            <extracomment>Page ImgFrBgInstruction1; 300 px wide</extracomment>
            <translation>Use solo el adaptador de corriente incluido.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Last steps: 1 of 2</source>
            <extracomment>Page ImgFrBgInstruction10; 129 px wide</extracomment>
            <translation>Últimos pasos: 1 de 2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your game console</source>
            <extracomment>Page ImgFrBgInstruction10; 360 px wide</extracomment>
            <translation>Conecte su consola</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Unplug the Ethernet cable from your computer and plug it into your game console's network port. Leave the adapter switched on.</source>
            <extracomment>Page ImgFrBgInstruction10; 360 px wide</extracomment>
            <translation>Desconecte el cable Ethernet del ordenador y conéctelo al puerto de red de su consola. Deje el adaptador encendido.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>You can switch your computer's Wi-Fi back on now.</source>
            <extracomment>Page ImgFrBgInstruction10; 300 px wide</extracomment>
            <translation>Ya puede volver a encender el Wi-Fi de su ordenador.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Last steps: 2 of 2</source>
            <extracomment>Page ImgFrBgInstruction11; 129 px wide</extracomment>
            <translation>Últimos pasos: 2 de 2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up your console</source>
            <extracomment>Page ImgFrBgInstruction11; 360 px wide</extracomment>
            <translation>Configure su consola</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>On your game console, open the network settings, choose a wired connection and let it get its settings automatically. Then run the console's connection test.</source>
            <extracomment>Page ImgFrBgInstruction11; 360 px wide</extracomment>
            <translation>En su consola, abra los ajustes de red, elija una conexión por cable y deje que obtenga los ajustes automáticamente. Después, ejecute la prueba de conexión de la consola.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your console now goes online through the adapter's wireless link.</source>
            <extracomment>Page ImgFrBgInstruction11; 300 px wide</extracomment>
            <translation>Su consola se conecta ahora a través del enlace inalámbrico del adaptador.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 2 of 5</source>
            <extracomment>Page ImgFrBgInstruction2; 89 px wide</extracomment>
            <translation>Paso 2 de 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your computer</source>
            <extracomment>Page ImgFrBgInstruction2; 360 px wide</extracomment>
            <translation>Conecte su ordenador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Take the Ethernet cable that came with the adapter. Plug one end into the adapter's LAN port and the other end into your computer's network port.</source>
            <extracomment>Page ImgFrBgInstruction2; 360 px wide</extracomment>
            <translation>Tome el cable Ethernet incluido con el adaptador. Conecte un extremo al puerto LAN del adaptador y el otro al puerto de red de su ordenador.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard reaches the adapter through this cable. At the end of setup you move the cable to your game console.</source>
            <extracomment>Page ImgFrBgInstruction2; 300 px wide</extracomment>
            <translation>El asistente se comunica con el adaptador a través de este cable. Al final de la configuración, conectará el cable a su consola.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 3 of 5</source>
            <extracomment>Page ImgFrBgInstruction3; 89 px wide</extracomment>
            <translation>Paso 3 de 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Look at the front of the adapter. The Power light should be on, and the LAN light on or flashing.</source>
            <extracomment>Page ImgFrBgInstruction3; 360 px wide</extracomment>
            <translation>Mire la parte frontal del adaptador. La luz Power debe estar encendida, y la luz LAN encendida o parpadeando.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>LAN light off? Check that both ends of the cable are pushed in until they click, and that your computer is switched on.</source>
            <extracomment>Page ImgFrBgInstruction3; 300 px wide</extracomment>
            <translation>¿Luz LAN apagada? Compruebe que ambos extremos del cable encajan con un clic y que el ordenador está encendido.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 4 of 5</source>
            <extracomment>Page ImgFrBgInstruction4; 89 px wide</extracomment>
            <translation>Paso 4 de 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Prepare your computer</source>
            <extracomment>Page ImgFrBgInstruction4; 360 px wide</extracomment>
            <translation>Prepare su ordenador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your computer must be on the same network as the adapter. If it is also connected by Wi-Fi, switch Wi-Fi off until setup is finished.</source>
            <extracomment>Page ImgFrBgInstruction4; 360 px wide</extracomment>
            <translation>Su ordenador debe estar en la misma red que el adaptador. Si también está conectado por Wi-Fi, desactive el Wi-Fi hasta que termine la configuración.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your firewall asks whether the Setup Wizard may use the network, allow it.</source>
            <extracomment>Page ImgFrBgInstruction4; 300 px wide</extracomment>
            <translation>Si el cortafuegos pregunta si el asistente puede usar la red, permítalo.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 5 of 5</source>
            <extracomment>Page ImgFrBgInstruction5; 89 px wide</extracomment>
            <translation>Paso 5 de 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ready to find your adapter</source>
            <extracomment>Page ImgFrBgInstruction5; 360 px wide</extracomment>
            <translation>Listo para buscar el adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Next. The wizard looks for the adapter on your network and signs in to it.</source>
            <extracomment>Page ImgFrBgInstruction5; 360 px wide</extracomment>
            <translation>Haga clic en Siguiente. El asistente busca el adaptador en su red e inicia sesión en él.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If you are asked for a password, enter the adapter's password. A new adapter uses the factory password printed on its label.</source>
            <extracomment>Page ImgFrBgInstruction5; 360 px wide</extracomment>
            <translation>Si se le pide una clave, escriba la del adaptador. Un adaptador nuevo usa la clave de fábrica impresa en su etiqueta.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Something missed? Go through the steps again.</source>
            <extracomment>Page ImgFrBgInstruction5; 172 px wide</extracomment>
            <translation>¿Ha olvidado algo? Repase los pasos.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter needs its own address on your network. Most home routers hand one out automatically.</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 670 px wide</extracomment>
            <translation>El adaptador necesita su propia dirección en la red. La mayoría de los routers domésticos la asignan automáticamente.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Recommended for most home networks.</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 420 px wide</extracomment>
            <translation>Recomendado para la mayoría de las redes domésticas.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Get an address automatically (DHCP)</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 420 px wide</extracomment>
            <translation>Obtener una dirección automáticamente (DHCP)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Only when your network has no DHCP server.</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 420 px wide</extracomment>
            <translation>Solo si su red no tiene servidor DHCP.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use a fixed address</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 420 px wide</extracomment>
            <translation>Usar una dirección fija</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>For example 192.168.1.50</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 302 px wide</extracomment>
            <translation>Por ejemplo, 192.168.1.50</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Filled in for you when left empty</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 302 px wide</extracomment>
            <translation>Se rellena sola si la deja vacía</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Usually your router's address</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 302 px wide</extracomment>
            <translation>Suele ser la dirección del router</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Default gateway</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 146 px wide</extracomment>
            <translation>Puerta de enlace</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How does the adapter get its address?</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 670 px wide</extracomment>
            <translation>¿Cómo obtiene el adaptador su dirección?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Please read the license agreement for the adapter and its setup software. You need to accept it to continue.</source>
            <extracomment>Page ImgFrBgLicense; 670 px wide</extracomment>
            <translation>Lea el contrato de licencia del adaptador y de su software de configuración. Debe aceptarlo para continuar.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Scroll to read the whole agreement, then tick the box below it.</source>
            <extracomment>Page ImgFrBgLicense; 612 px wide</extracomment>
            <translation>Desplácese para leer el contrato completo y marque la casilla que hay debajo.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>I accept the terms of the license agreement</source>
            <extracomment>Page ImgFrBgLicense; 560 px wide</extracomment>
            <translation>Acepto los términos del contrato de licencia</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>License agreement</source>
            <extracomment>Page ImgFrBgLicense; 670 px wide</extracomment>
            <translation>Contrato de licencia</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter has joined your wireless network. Click Next for the last steps: connecting your game console.</source>
            <extracomment>Page ImgFrBgLinkStatus1; 670 px wide</extracomment>
            <translation>El adaptador se ha conectado a su red inalámbrica. Haga clic en Siguiente para los últimos pasos: conectar su consola.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connected</source>
            <extracomment>Page ImgFrBgLinkStatus1; 200 px wide</extracomment>
            <translation>Conectado</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network</source>
            <extracomment>Page ImgFrBgLinkStatus1; 176 px wide</extracomment>
            <translation>Red</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Signal</source>
            <extracomment>Page ImgFrBgWNList and 5 more; 73 px wide</extracomment>
            <translation>Señal</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Quality</source>
            <extracomment>Page ImgFrBgLinkStatusFail1 and 4 more; 94 px wide</extracomment>
            <translation>Calidad</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your adapter is connected</source>
            <extracomment>Page ImgFrBgLinkStatus1; 670 px wide</extracomment>
            <translation>Su adaptador está conectado</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter could not join the wireless network. Check that your router is switched on and within reach, and that you chose the right network. Click Back to start again.</source>
            <extracomment>Page ImgFrBgLinkStatusFail1; 670 px wide</extracomment>
            <translation>El adaptador no pudo conectarse a la red inalámbrica. Compruebe que el router está encendido y a su alcance, y que eligió la red correcta. Haga clic en Atrás para empezar de nuevo.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter is not connected</source>
            <extracomment>Page ImgFrBgLinkStatusFail1; 670 px wide</extracomment>
            <translation>El adaptador no está conectado</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The password or key may be wrong, or the security type may not match your router's. Check them (they are case-sensitive) and click Back to try again.</source>
            <extracomment>Page ImgFrBgLinkStatusFail2; 670 px wide</extracomment>
            <translation>Puede que la clave sea incorrecta, o que el tipo de seguridad no coincida con el del router. Compruebe la clave (distingue entre mayúsculas y minúsculas) y haga clic en Atrás para volver a intentarlo.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The network did not let the adapter in</source>
            <extracomment>Page ImgFrBgLinkStatusFail2; 670 px wide</extracomment>
            <translation>La red no admitió el adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not get the settings from your router. Press the router's WPS button within two minutes of starting, and make sure no other device uses WPS at the same time. Click Back to try again.</source>
            <extracomment>Page ImgFrBgLinkStatusFailPBC; 670 px wide</extracomment>
            <translation>El adaptador no recibió los ajustes del router. Pulse el botón WPS del router en los dos minutos siguientes al inicio y asegúrese de que ningún otro dispositivo usa WPS a la vez. Haga clic en Atrás para volver a intentarlo.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS push-button setup did not finish</source>
            <extracomment>Page ImgFrBgLinkStatusFailPBC; 670 px wide</extracomment>
            <translation>La configuración WPS por botón no se completó</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your router did not accept the adapter's PIN in time. Enter the PIN exactly as shown and start WPS on the router within two minutes. Click Back to try again.</source>
            <extracomment>Page ImgFrBgLinkStatusFailPIN; 670 px wide</extracomment>
            <translation>Su router no aceptó a tiempo el PIN del adaptador. Escriba el PIN tal como se muestra e inicie WPS en el router en menos de dos minutos. Haga clic en Atrás para volver a intentarlo.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS PIN setup did not finish</source>
            <extracomment>Page ImgFrBgLinkStatusFailPIN; 670 px wide</extracomment>
            <translation>La configuración WPS por PIN no se completó</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your adapter still uses its factory password. Choose a new one so that nobody else can change its settings. The adapter starts using it when your settings are saved.</source>
            <extracomment>Page ImgFrBgNewPw; 670 px wide</extracomment>
            <translation>Su adaptador aún usa la clave de fábrica. Elija una nueva para que nadie más pueda cambiar sus ajustes. El adaptador empezará a usarla cuando se guarden los ajustes.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Passwords are case-sensitive. Keep the new one in a safe place: you need it to change the adapter's settings later.</source>
            <extracomment>Page ImgFrBgNewPw; 590 px wide</extracomment>
            <translation>Las claves distinguen entre mayúsculas y minúsculas. Guarde la nueva en un lugar seguro: la necesitará para cambiar más adelante los ajustes del adaptador.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type it once more</source>
            <extracomment>Page ImgFrBgNewPw; 233 px wide</extracomment>
            <translation>Escríbala otra vez</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Confirm password</source>
            <extracomment>Page ImgFrBgNewPw; 152 px wide</extracomment>
            <translation>Confirmar clave</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Remember the password on this computer</source>
            <extracomment>Page ImgFrBgNewPw; 520 px wide</extracomment>
            <translation>Recordar la clave en este ordenador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose a new adapter password</source>
            <extracomment>Page ImgFrBgNewPw; 670 px wide</extracomment>
            <translation>Elija una clave nueva para el adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter can connect a game console to a wireless network, or give a wired network its own wireless access point.</source>
            <extracomment>Page ImgFrBgOperateMode; 532 px wide</extracomment>
            <translation>El adaptador puede conectar una consola a una red inalámbrica, o dar a una red cableada su propio punto de acceso.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adds wireless to your wired network.</source>
            <extracomment>Page ImgFrBgOperateMode; 420 px wide</extracomment>
            <translation>Añade conexión inalámbrica a su red cableada.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Access point</source>
            <extracomment>Page ImgFrBgOperateMode; 420 px wide</extracomment>
            <translation>Punto de acceso</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connects your game console to a wireless network.</source>
            <extracomment>Page ImgFrBgOperateMode; 420 px wide</extracomment>
            <translation>Conecta su consola a una red inalámbrica.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Gaming adapter</source>
            <extracomment>Page ImgFrBgOperateMode; 420 px wide</extracomment>
            <translation>Adaptador de juegos</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How will you use the adapter?</source>
            <extracomment>Page ImgFrBgOperateMode; 532 px wide</extracomment>
            <translation>¿Cómo usará el adaptador?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the password (passphrase) of your WPA or WPA2 network. It is case-sensitive.</source>
            <extracomment>Page ImgFrBgPSK1; 670 px wide</extracomment>
            <translation>Escriba la clave de su red WPA o WPA2. Distingue entre mayúsculas y minúsculas.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hexadecimal digits</source>
            <extracomment>Page ImgFrBgPSK1 and 1 more; 314 px wide</extracomment>
            <translation>De 8 a 63 caracteres, o 64 dígitos hexadecimales</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the network password</source>
            <extracomment>Page ImgFrBgPSK1 and 1 more; 670 px wide</extracomment>
            <translation>Escriba la clave de la red</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the password (passphrase) of your WPA2 network. It is case-sensitive.</source>
            <extracomment>Page ImgFrBgPSK2; 670 px wide</extracomment>
            <translation>Escriba la clave de su red WPA2. Distingue entre mayúsculas y minúsculas.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WPA2 password</source>
            <extracomment>Page ImgFrBgPSK2 and 1 more; 670 px wide</extracomment>
            <translation>Escriba la clave WPA2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your router supports Wi-Fi Protected Setup, the adapter can take the network's security settings from it.</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 670 px wide</extracomment>
            <translation>Si su router admite Wi-Fi Protected Setup, el adaptador puede obtener de él los ajustes de seguridad de la red.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Quick: press a button on the router.</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 230 px wide</extracomment>
            <translation>Rápido: pulse un botón del router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Without WPS</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 151 px wide</extracomment>
            <translation>Sin WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the security settings yourself.</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 151 px wide</extracomment>
            <translation>Escriba usted mismo los ajustes de seguridad.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up security with WPS?</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 670 px wide</extracomment>
            <translation>¿Configurar la seguridad con WPS?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Find the WPS button on your router. It is often marked WPS or shows two curved arrows.</source>
            <extracomment>Page ImgFrBgSPWPS and 1 more; 346 px wide</extracomment>
            <translation>Busque el botón WPS del router. Suele llevar la marca WPS o dos flechas curvas.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press it. Some routers need it held for a few seconds; see the router's guide.</source>
            <extracomment>Page ImgFrBgSPWPS and 1 more; 346 px wide</extracomment>
            <translation>Púlselo. Algunos routers requieren mantenerlo pulsado unos segundos; consulte el manual del router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Within two minutes, click Next here.</source>
            <extracomment>Page ImgFrBgSPWPS; 346 px wide</extracomment>
            <translation>En menos de dos minutos, haga clic aquí en Siguiente.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press the WPS button on your router</source>
            <extracomment>Page ImgFrBgSPWPS and 1 more; 670 px wide</extracomment>
            <translation>Pulse el botón WPS del router</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not get the security settings from your router in time. Click Back to try again, or set up the security yourself.</source>
            <extracomment>Page ImgFrBgSPWPSFail; 670 px wide</extracomment>
            <translation>El adaptador no recibió a tiempo los ajustes de seguridad del router. Haga clic en Atrás para volver a intentarlo, o configure usted mismo la seguridad.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS did not finish</source>
            <extracomment>Page ImgFrBgSPWPSFail; 670 px wide</extracomment>
            <translation>WPS no se completó</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the name (SSID) of the wireless network the adapter should join, exactly as your router shows it. Names are case-sensitive.</source>
            <extracomment>Page ImgFrBgSSID; 670 px wide</extracomment>
            <translation>Escriba el nombre (SSID) de la red inalámbrica a la que debe conectarse el adaptador, tal como lo muestra su router. Los nombres distinguen entre mayúsculas y minúsculas.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (SSID)</source>
            <extracomment>Page ImgFrBgSSID; 151 px wide</extracomment>
            <translation>Nombre de red (SSID)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>What is your network called?</source>
            <extracomment>Page ImgFrBgSSID; 670 px wide</extracomment>
            <translation>¿Cómo se llama su red?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the security that is set on your router. You find it in the router's wireless settings, usually next to the network password.</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 670 px wide</extracomment>
            <translation>Elija la seguridad configurada en su router. La encontrará en los ajustes inalámbricos del router, normalmente junto a la clave de la red.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The most common. Uses a password of 8 to 63 characters.</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>La más común. Usa una clave de 8 a 63 caracteres.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA or WPA2 Personal</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>WPA o WPA2 Personal</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Older routers. Uses a key of 10 or 26 digits, or a passphrase.</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>Para routers antiguos. Usa una clave de 10 o 26 dígitos, o una frase secreta.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>WEP</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not recommended: anyone nearby can use the network.</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>No recomendado: cualquier persona cercana puede usar la red.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>No security</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>Sin seguridad</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Which security does your network use?</source>
            <extracomment>Page ImgFrBgSecurity1 and 1 more; 670 px wide</extracomment>
            <translation>¿Qué seguridad usa su red?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the network's security</source>
            <extracomment>Page ImgFrBgSecurity2; 670 px wide</extracomment>
            <translation>Elija la seguridad de la red</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WPA or WPA2. Type its password (passphrase): the same one your other devices use for it.</source>
            <extracomment>Page ImgFrBgSetPSK1; 670 px wide</extracomment>
            <translation>Esta red está protegida con WPA o WPA2. Escriba su clave: la misma que usan sus otros dispositivos para conectarse a ella.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hexadecimal digits. Passwords are case-sensitive.</source>
            <extracomment>Page ImgFrBgSetPSK1 and 1 more; 420 px wide</extracomment>
            <translation>De 8 a 63 caracteres, o 64 dígitos hexadecimales. Las claves distinguen entre mayúsculas y minúsculas.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WPA2. Type its password (passphrase): the same one your other devices use for it.</source>
            <extracomment>Page ImgFrBgSetPSK2; 670 px wide</extracomment>
            <translation>Esta red está protegida con WPA2. Escriba su clave: la misma que usan sus otros dispositivos para conectarse a ella.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WEP. Type its passphrase, or type one key exactly as it is set on your router.</source>
            <extracomment>Page ImgFrBgSetWEP; 670 px wide</extracomment>
            <translation>Esta red está protegida con WEP. Escriba su frase secreta, o una clave tal como está configurada en su router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>or</source>
            <extracomment>Page ImgFrBgSetWEP; 43 px wide</extracomment>
            <translation>o</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 or 13 characters, or 10 or 26 hex digits</source>
            <extracomment>Page ImgFrBgSetWEP; 264 px wide</extracomment>
            <translation>5 o 13 caracteres, o 10 o 26 dígitos hex</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the network's WEP key</source>
            <extracomment>Page ImgFrBgSetWEP; 670 px wide</extracomment>
            <translation>Escriba la clave WEP de la red</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type a passphrase to create the keys, or type the key exactly as it is set on your router.</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 670 px wide</extracomment>
            <translation>Escriba una frase secreta para crear las claves, o escriba la clave tal como está configurada en su router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA2 protects your network much better than WEP. If your router offers WPA2, consider switching to it.</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 600 px wide</extracomment>
            <translation>WPA2 protege su red mucho mejor que WEP. Si su router ofrece WPA2, le recomendamos que cambie a WPA2.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>64-bit keys have 10 digits, 128-bit keys 26</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>Claves de 64 bits: 10 dígitos; de 128 bits: 26</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Optional: creates the keys for you</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>Opcional: crea las claves por usted</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Digits 0-9 and letters A-F</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>Dígitos 0-9 y letras A-F</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The key your router uses, usually 1</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>La clave que usa su router, normalmente la 1</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Key number</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 124 px wide</extracomment>
            <translation>Número de clave</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Leave it on Auto if unsure</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>Si tiene dudas, deje Auto</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Authentication</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 124 px wide</extracomment>
            <translation>Autenticación</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WEP key</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 670 px wide</extracomment>
            <translation>Escriba la clave WEP</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter has looked for wireless networks nearby. Select yours and click Connect. Not in the list? Click Refresh to look again, or Manual Setup to type its details.</source>
            <extracomment>Page ImgFrBgWNList; 660 px wide</extracomment>
            <translation>El adaptador ha buscado redes inalámbricas cercanas. Seleccione la suya y haga clic en Conectar. ¿No aparece? Haga clic en Actualizar para buscar de nuevo, o en Ajuste manual para escribir sus datos.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>GHz</source>
            <extracomment>Page ImgFrBgWNList; 58 px wide</extracomment>
            <translation>GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ch</source>
            <extracomment>Page ImgFrBgWNList; 36 px wide</extracomment>
            <translation>Can.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click a heading to sort the list by it.</source>
            <extracomment>Page ImgFrBgWNList; 491 px wide</extracomment>
            <translation>Haga clic en un encabezado para ordenar la lista.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Networks the adapter can see</source>
            <extracomment>Page ImgFrBgWNList; 501 px wide</extracomment>
            <translation>Redes que ve el adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose your wireless network</source>
            <extracomment>Page ImgFrBgWNList; 670 px wide</extracomment>
            <translation>Elija su red inalámbrica</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the encryption your router uses and type the network's password (passphrase).</source>
            <extracomment>Page ImgFrBgWPAPSK; 670 px wide</extracomment>
            <translation>Elija el cifrado que usa su router y escriba la clave de la red.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Leave TKIP or AES if unsure</source>
            <extracomment>Page ImgFrBgWPAPSK; 267 px wide</extracomment>
            <translation>Si tiene dudas, deje TKIP o AES</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hex digits</source>
            <extracomment>Page ImgFrBgWPAPSK; 267 px wide</extracomment>
            <translation>De 8 a 63 caracteres, o 64 dígitos hex</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WPA password</source>
            <extracomment>Page ImgFrBgWPAPSK; 670 px wide</extracomment>
            <translation>Escriba la clave WPA</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both ways give the adapter your network's settings. Choose the one your router offers.</source>
            <extracomment>Page ImgFrBgWPSMethod; 670 px wide</extracomment>
            <translation>Ambos métodos dan al adaptador los ajustes de su red. Elija el que ofrezca su router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press the WPS button on your router.</source>
            <extracomment>Page ImgFrBgWPSMethod; 210 px wide</extracomment>
            <translation>Pulse el botón WPS de su router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Push button</source>
            <extracomment>Page ImgFrBgWPSMethod; 210 px wide</extracomment>
            <translation>Pulsar botón</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the adapter's PIN into your router's settings page.</source>
            <extracomment>Page ImgFrBgWPSMethod; 210 px wide</extracomment>
            <translation>Escriba el PIN del adaptador en la página de ajustes del router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>PIN</source>
            <extracomment>Page ImgFrBgWPSMethod; 210 px wide</extracomment>
            <translation>PIN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose a WPS method</source>
            <extracomment>Page ImgFrBgWPSMethod; 670 px wide</extracomment>
            <translation>Elija un método WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Within two minutes, click OK here. The adapter then gets the settings from your router.</source>
            <extracomment>Page ImgFrBgWPSPBC; 346 px wide</extracomment>
            <translation>En menos de dos minutos, haga clic aquí en Aceptar. El adaptador obtendrá entonces los ajustes del router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Help</source>
            <extracomment>Page ImgFrBgWPSPBC; 38 px wide</extracomment>
            <translation>Guía</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not sure where the button is? The user guide shows you.</source>
            <extracomment>Page ImgFrBgWPSPBC; 500 px wide</extracomment>
            <translation>¿No sabe dónde está el botón? La guía del usuario se lo muestra.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your router lets the adapter in when you give it this PIN.</source>
            <extracomment>Page ImgFrBgWPSPIN; 670 px wide</extracomment>
            <translation>Su router admitirá el adaptador cuando introduzca en él este PIN.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter PIN</source>
            <extracomment>Page ImgFrBgWPSPIN; 110 px wide</extracomment>
            <translation>PIN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Open your router's settings page in a web browser and go to its WPS section.</source>
            <extracomment>Page ImgFrBgWPSPIN; 336 px wide</extracomment>
            <translation>Abra la página de ajustes del router en un navegador y vaya a la sección WPS.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the PIN method and enter the PIN shown above.</source>
            <extracomment>Page ImgFrBgWPSPIN; 336 px wide</extracomment>
            <translation>Elija el método PIN y escriba el PIN que se muestra arriba.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Start WPS on the router, then click Next here within two minutes.</source>
            <extracomment>Page ImgFrBgWPSPIN; 336 px wide</extracomment>
            <translation>Inicie WPS en el router y, en menos de dos minutos, haga clic aquí en Siguiente.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the adapter's PIN in your router</source>
            <extracomment>Page ImgFrBgWPSPIN; 670 px wide</extracomment>
            <translation>Escriba el PIN del adaptador en el router</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter is getting the settings from your router. Then it saves them and restarts, which can take up to two minutes. Please leave the adapter switched on.</source>
            <extracomment>Page ImgFrBgWPSProgress; 670 px wide</extracomment>
            <translation>El adaptador está obteniendo los ajustes del router. Después los guarda y se reinicia, lo que puede tardar hasta dos minutos. No apague el adaptador.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Progress</source>
            <extracomment>Page ImgFrBgWPSProgress; 238 px wide</extracomment>
            <translation>Progreso</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard goes on by itself when it is done.</source>
            <extracomment>Page ImgFrBgWPSProgress; 330 px wide</extracomment>
            <translation>El asistente continuará solo cuando termine.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connecting with WPS</source>
            <extracomment>Page ImgFrBgWPSProgress; 670 px wide</extracomment>
            <translation>Conectando con WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Welcome</source>
            <extracomment>Page ImgFrBgWelcome; 240 px wide</extracomment>
            <translation>Bienvenido</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This wizard connects your dual-band gaming adapter to your wireless network, so your game console can go online without a long cable.</source>
            <extracomment>Page ImgFrBgWelcome; 240 px wide</extracomment>
            <translation>Este asistente conecta su adaptador de juegos de doble banda a su red inalámbrica, para que su consola se conecte a Internet sin un cable largo.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>It takes about five minutes. Keep the name and password of your wireless network at hand.</source>
            <extracomment>Page ImgFrBgWelcome; 240 px wide</extracomment>
            <translation>Tarda unos cinco minutos. Tenga a mano el nombre y la clave de su red inalámbrica.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The User Guide explains every step in more detail.</source>
            <extracomment>Page ImgFrBgWelcome; 240 px wide</extracomment>
            <translation>La guía del usuario explica cada paso con más detalle.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band routers send on 2.4 GHz and on 5 GHz. Pick the band of your network.</source>
            <extracomment>Page ImgFrBgWlMode; 670 px wide</extracomment>
            <translation>Los routers de doble banda emiten en 2,4 GHz y en 5 GHz. Elija la banda de su red.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter uses whichever band it finds.</source>
            <extracomment>Page ImgFrBgWlMode; 420 px wide</extracomment>
            <translation>El adaptador usa la banda que encuentre.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz or 5 GHz</source>
            <extracomment>Page ImgFrBgWlMode; 420 px wide</extracomment>
            <translation>2,4 GHz o 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Fast and less crowded; shorter range.</source>
            <extracomment>Page ImgFrBgWlMode; 420 px wide</extracomment>
            <translation>Rápida y menos saturada; menor alcance.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Longer range; works with every router.</source>
            <extracomment>Page ImgFrBgWlMode; 420 px wide</extracomment>
            <translation>Mayor alcance; sirve con cualquier router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Which band does your network use?</source>
            <extracomment>Page ImgFrBgWlMode; 670 px wide</extracomment>
            <translation>¿Qué banda usa su red?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Please wait a moment</source>
            <extracomment>Progress title ImgProgTitle1 and 1 more; 178 px wide</extracomment>
            <translation>Espere un momento</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Searching for adapters</source>
            <extracomment>Progress title ImgProgAPTitle1; 191 px wide</extracomment>
            <translation>Buscando adaptadores</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This can take a minute</source>
            <extracomment>Progress title ImgProgAPTitle2; 191 px wide</extracomment>
            <translation>Puede tardar un minuto</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Saving the access point</source>
            <extracomment>Progress title ImgProgAPTitle2; 191 px wide</extracomment>
            <translation>Guardando el acceso</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Signing in to the adapter</source>
            <extracomment>Progress title ImgProgTitle1; 178 px wide</extracomment>
            <translation>Iniciando sesión</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Keep the adapter switched on</source>
            <extracomment>Progress title ImgProgTitle2; 178 px wide</extracomment>
            <translation>No apague el adaptador</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setting up the adapter</source>
            <extracomment>Progress title ImgProgTitle2; 178 px wide</extracomment>
            <translation>Configurando</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not connected</source>
            <extracomment>Page ImgFrBgLinkStatusFail1 and 3 more; 300 px wide</extracomment>
            <translation>Sin conexión</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Power</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 80 px wide</extracomment>
            <translation>Power</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>LAN</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 80 px wide</extracomment>
            <translation>LAN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 80 px wide</extracomment>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>on</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 120 px wide</extracomment>
            <translation>activa</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>may flash</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 120 px wide</extracomment>
            <translation>parpadea</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS button</source>
            <extracomment>Page ImgFrBgSPWPS and 1 more; 120 px wide</extracomment>
            <translation>Botón WPS</translation>
        </message>
    </context>
</TS>
