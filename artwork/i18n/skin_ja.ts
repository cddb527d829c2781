<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
    <context>
        <name>Skin</name>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band wireless  ·  2.4 GHz and 5 GHz</source>
            <extracomment>brand</extracomment>
            <translation>デュアルバンド無線  ·  2.4 GHz / 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band wireless gaming adapter  ·  Setup Wizard</source>
            <extracomment>brand</extracomment>
            <translation>デュアルバンド無線ゲーミングアダプター  ·  セットアップウィザード</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Welcome</source>
            <extracomment>brand</extracomment>
            <translation>ようこそ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Prepare</source>
            <extracomment>brand</extracomment>
            <translation>準備</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network</source>
            <extracomment>brand</extracomment>
            <translation>ネットワーク</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect</source>
            <extracomment>brand</extracomment>
            <translation>接続</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Finish</source>
            <extracomment>brand</extracomment>
            <translation>完了</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Manual Setup</source>
            <extracomment>ImgAdvSetupN</extracomment>
            <translation>手動設定</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the new password for the adapter twice.</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>アダプターの新しいパスワードを2回入力してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>New password</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>新規</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Confirm</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>確認</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 15 characters. Case-sensitive.</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>15文字まで。大文字と小文字を区別します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Change password</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>パスワードの変更</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setup Wizard</source>
            <extracomment>ImgBgMain1</extracomment>
            <translation>セットアップウィザード</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your dual-band wireless gaming adapter to your wireless network.</source>
            <extracomment>ImgBgMain1</extracomment>
            <translation>デュアルバンド無線ゲーミングアダプターを無線ネットワークに接続します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the password of your gaming adapter to sign in.</source>
            <extracomment>ImgBgPassword</extracomment>
            <translation>ゲーミングアダプターのパスワードを入力してログインします。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Password</source>
            <extracomment>ImgBgPassword</extracomment>
            <translation>パスワード</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>A new adapter uses the factory password printed on its label. Passwords are case-sensitive.</source>
            <extracomment>ImgBgPassword</extracomment>
            <translation>新しいアダプターでは、ラベルに印刷された初期パスワードを使います。大文字と小文字を区別します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter password</source>
            <extracomment>ImgBgPassword</extracomment>
            <translation>アダプターのパスワード</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard cannot reach the adapter.</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>アダプターに接続できません。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is the adapter switched on?</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>電源は入っていますか?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is the cable plugged in at both ends?</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>ケーブルは両端とも差し込み済みですか?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is your computer on the same network?</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>同じネットワーク上ですか?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Continue to try again.</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>［続行］で再試行します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter not found</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>見つかりません</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard cannot reach the adapter. Check its power and its cable, then click Continue.</source>
            <extracomment>ImgBgWarningNoAdapter2</extracomment>
            <translation>ウィザードからアダプターに接続できません。電源とケーブルを確認して［続行］をクリックしてください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not accept the password.</source>
            <extracomment>ImgBgWarningPW</extracomment>
            <translation>アダプターがパスワードを受け付けませんでした。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check it and try again; passwords are case-sensitive. Forgotten it? Reset the adapter to its factory settings as the user guide describes.</source>
            <extracomment>ImgBgWarningPW</extracomment>
            <translation>確認してもう一度お試しください (大文字と小文字を区別します)。お忘れの場合は、ユーザーガイドに従ってアダプターを工場出荷時の設定に戻してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wrong password</source>
            <extracomment>ImgBgWarningPW</extracomment>
            <translation>パスワードが違います</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network has no security.</source>
            <extracomment>ImgBgWarningSecrity</extracomment>
            <translation>保護されていません。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Anyone nearby can use it and may see what you send over it. Connect anyway?</source>
            <extracomment>ImgBgWarningSecrity</extracomment>
            <translation>近くの誰でも使え、送信内容を見られるおそれがあります。それでも接続しますか?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Don't show this warning again</source>
            <extracomment>ImgBgWarningSecrity</extracomment>
            <translation>今後この警告を表示しない</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Open network</source>
            <extracomment>ImgBgWarningSecrity</extracomment>
            <translation>オープンネットワーク</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Back</source>
            <extracomment>ImgBtnBack2N</extracomment>
            <translation>戻る</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Cancel</source>
            <extracomment>ImgBtnCancel1N</extracomment>
            <translation>キャンセル</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Continue</source>
            <extracomment>ImgBtnContinueN</extracomment>
            <translation>続行</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter</source>
            <extracomment>ImgBtnEnterN</extracomment>
            <translation>ログイン</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Exit</source>
            <extracomment>ImgBtnExit1N</extracomment>
            <translation>終了</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Next</source>
            <extracomment>ImgBtnNextN</extracomment>
            <translation>次へ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>No</source>
            <extracomment>ImgBtnNoN</extracomment>
            <translation>いいえ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>OK</source>
            <extracomment>ImgBtnOkN</extracomment>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Register Online</source>
            <extracomment>ImgBtnOnlineRegN</extracomment>
            <translation>オンライン登録</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Refresh</source>
            <extracomment>ImgBtnRefresh2N</extracomment>
            <translation>再検索</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Review Steps</source>
            <extracomment>ImgBtnReviewN</extracomment>
            <translation>手順を確認</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Save</source>
            <extracomment>ImgBtnSaveN</extracomment>
            <translation>保存</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Skip</source>
            <extracomment>ImgBtnSkip2N</extracomment>
            <translation>スキップ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Skip WPS</source>
            <extracomment>ImgBtnSkipN</extracomment>
            <translation>WPS を使わない</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Start Setup</source>
            <extracomment>ImgBtnStartN</extracomment>
            <translation>セットアップ開始</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>User Guide</source>
            <extracomment>ImgBtnUGN</extracomment>
            <translation>ユーザーガイド</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use WPS</source>
            <extracomment>ImgBtnUseWPSN</extracomment>
            <translation>WPS を使う</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Yes</source>
            <extracomment>ImgBtnYesN</extracomment>
            <translation>はい</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>These adapters were found on your network. Select one to see its settings.</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>ネットワーク上で次のアダプターが見つかりました。1台選ぶと設定が表示されます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapters</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>アダプター</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Domain</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>ドメイン</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Firmware</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>ファームウェア</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>MAC address</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>MAC アドレス</translation>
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
            <translation>2.4 GHz</translation>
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
            <translation>チャンネル</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>暗号化</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the adapter to set up</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>設定するアダプターを選んでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug one end of the Ethernet cable into the adapter and the other end into a free LAN port of your router.</source>
            <extracomment>ImgFrBgAPInst2</extracomment>
            <translation>イーサネットケーブルの一方をアダプターに、もう一方をルーターの空いている LAN ポートに差し込みます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect the adapter to your router</source>
            <extracomment>ImgFrBgAPInst2</extracomment>
            <translation>アダプターをルーターに接続する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug the power adapter into the gaming adapter and into a wall outlet. Wait about 30 seconds while it starts.</source>
            <extracomment>ImgFrBgAPInst3</extracomment>
            <translation>電源アダプターをゲーミングアダプターとコンセントに接続します。起動するまで約30秒お待ちください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect the power</source>
            <extracomment>ImgFrBgAPInst3</extracomment>
            <translation>電源を接続する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The Power light should be on and the LAN light on or flashing.</source>
            <extracomment>ImgFrBgAPInst4</extracomment>
            <translation>Power ランプが点灯し、LAN ランプが点灯または点滅していれば正常です。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check the lights</source>
            <extracomment>ImgFrBgAPInst4</extracomment>
            <translation>ランプを確認する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Next. The wizard looks for adapters on your network.</source>
            <extracomment>ImgFrBgAPInst5</extracomment>
            <translation>［次へ］をクリックすると、ウィザードがネットワーク上のアダプターを探します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Go through the steps again.</source>
            <extracomment>ImgFrBgAPInst5</extracomment>
            <translation>手順をもう一度確認してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ready to find the adapter</source>
            <extracomment>ImgFrBgAPInst5</extracomment>
            <translation>アダプターを探す準備ができました</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the access point, set its password and choose how it gets its address.</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>アクセスポイントの名前とパスワードを設定し、アドレスの取得方法を選びます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 32 characters</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>32文字まで</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Device name</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>機器名</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 15 characters</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>15文字まで</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Automatic or a fixed address</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>自動または固定アドレス</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Address</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>アドレス</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>IP address</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>IP アドレス</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Subnet mask</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>サブネットマスク</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Gateway</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>ゲートウェイ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Access point basics</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>アクセスポイントの基本設定</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Current and new settings of the access point. Save stores the new ones.</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>アクセスポイントの現在の設定と新しい設定です。［保存］で新しい設定を適用します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Current</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>現在</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>New</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>新規</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (5 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>ネットワーク名 (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel (5 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>チャンネル (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security (5 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>暗号化 (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>ネットワーク名 (2.4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>チャンネル (2.4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>暗号化 (2.4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check the access point settings</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>アクセスポイントの設定を確認してください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type a passphrase to create the key, or type the key itself.</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>パスフレーズを入力してキーを作成するか、キーを直接入力します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Key length</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>キーの長さ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 16 characters</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>16文字まで</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Passphrase</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>パスフレーズ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>10 or 26 digits, 0-9 and A-F</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>10桁か26桁 (0-9、A-F)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>WEP キー</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key (5 GHz)</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>WEP キー (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfWEPG</extracomment>
            <translation>WEP キー (2.4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the encryption and type the password of the access point's network.</source>
            <extracomment>ImgFrBgAPProfWPAPSKA</extracomment>
            <translation>暗号化方式を選び、アクセスポイントのネットワークのパスワードを入力します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Encryption</source>
            <extracomment>ImgFrBgAPProfWPAPSKA</extracomment>
            <translation>暗号方式</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters</source>
            <extracomment>ImgFrBgAPProfWPAPSKA</extracomment>
            <translation>8～63文字</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA password (5 GHz)</source>
            <extracomment>ImgFrBgAPProfWPAPSKA</extracomment>
            <translation>WPA パスワード (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA password (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfWPAPSKG</extracomment>
            <translation>WPA パスワード (2.4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the access point's wireless network and choose its security.</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>アクセスポイントの無線ネットワーク名とセキュリティを設定します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>ネットワーク名</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Whether devices see the network</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>機器からネットワークが見えるか</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Show name</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>名前を公開</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless settings (5 GHz)</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>無線設定 (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless settings (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfWirelessG</extracomment>
            <translation>無線設定 (2.4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Pick the band or bands the access point sends on.</source>
            <extracomment>ImgFrBgAPProfWlMode</extracomment>
            <translation>アクセスポイントが送信する帯域を選びます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz and 5 GHz</source>
            <extracomment>ImgFrBgAPProfWlMode</extracomment>
            <translation>2.4 GHz と 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band of the access point</source>
            <extracomment>ImgFrBgAPProfWlMode</extracomment>
            <translation>アクセスポイントの帯域を選んでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the channel both adapters use. Auto lets the adapter pick a free one.</source>
            <extracomment>ImgFrBgAdHoc</extracomment>
            <translation>両方のアダプターが使うチャンネルを選びます。「自動」なら空いているチャンネルを選びます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Auto is fine in most homes</source>
            <extracomment>ImgFrBgAdHoc</extracomment>
            <translation>ほとんどの家庭では「自動」で十分</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Head-to-head settings</source>
            <extracomment>ImgFrBgAdHoc</extracomment>
            <translation>直接対戦の設定</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band and the channel both adapters use. Auto lets the adapter pick a free channel.</source>
            <extracomment>ImgFrBgAdHoc2</extracomment>
            <translation>両方のアダプターが使う帯域とチャンネルを選びます。「自動」なら空いているチャンネルを選びます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The same on both adapters</source>
            <extracomment>ImgFrBgAdHoc2</extracomment>
            <translation>両方のアダプターで同じにします</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Band</source>
            <extracomment>ImgFrBgAdHoc2</extracomment>
            <translation>帯域</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter will be set up as shown below. Click Next to save the settings; the adapter then restarts, which takes about a minute. Click Back to change something.</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>アダプターは下記のとおり設定されます。［次へ］で設定を保存すると、アダプターが再起動します (約1分)。変更するには［戻る］をクリックします。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless network</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>無線ネットワーク</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter address</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>アダプターのアドレス</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network type</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>ネットワークの種類</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Subnet</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>サブネット</translation>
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
            <translation>設定を確認してください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter will be set up as shown below. Click Save to store the settings; the adapter then restarts, which takes about a minute. Click Back to change something.</source>
            <extracomment>ImgFrBgConfirm2</extracomment>
            <translation>アダプターは下記のとおり設定されます。［保存］で設定を保存すると、アダプターが再起動します (約1分)。変更するには［戻る］をクリックします。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose how the adapter joins your wireless network.</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>アダプターを無線ネットワークに参加させる方法を選びます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your router has a WPS button or a WPS PIN, the adapter gets the network settings straight from the router. No typing needed.</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>ルーターに WPS ボタンまたは WPS PIN があれば、アダプターはルーターから直接設定を受け取ります。入力は不要です。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose from a list</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>一覧から選ぶ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>See the wireless networks around the adapter, pick yours and type its password.</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>アダプター周辺の無線ネットワークを表示し、お使いのネットワークを選んでパスワードを入力します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How do you want to connect?</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>接続方法を選んでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setup is complete</source>
            <extracomment>ImgFrBgFinish</extracomment>
            <translation>セットアップが完了しました</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your gaming adapter is connected to your wireless network and ready to play.</source>
            <extracomment>ImgFrBgFinish</extracomment>
            <translation>ゲーミングアダプターが無線ネットワークに接続され、プレイの準備ができました。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Finish to close the wizard.</source>
            <extracomment>ImgFrBgFinish</extracomment>
            <translation>［完了］をクリックしてウィザードを閉じます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Register Online to register your adapter and hear about updates.</source>
            <extracomment>ImgFrBgFinish</extracomment>
            <translation>［オンライン登録］をクリックすると、アダプターを登録し、更新情報を受け取れます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose whether two consoles play directly with each other, or your console goes online.</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>2台のゲーム機で直接対戦するか、ゲーム機をオンラインにするかを選びます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Two consoles play directly, without a router.</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>ルーターなしで2台のゲーム機が直接つながります。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Head-to-head</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>直接対戦</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your console goes online through your wireless router.</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>無線ルーター経由でオンラインにします。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Console to internet</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>ゲーム機をインターネットへ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How will you play?</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>遊び方を選んでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Give the link between the two adapters a name and pick its channel. Use the same on both adapters.</source>
            <extracomment>ImgFrBgHProfSSIDA</extracomment>
            <translation>2台のアダプター間の接続に名前を付け、チャンネルを選びます。両方で同じ設定にしてください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 GHz channels</source>
            <extracomment>ImgFrBgHProfSSIDA</extracomment>
            <translation>5 GHz のチャンネル</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the head-to-head network (5 GHz)</source>
            <extracomment>ImgFrBgHProfSSIDA</extracomment>
            <translation>直接対戦ネットワークの名前 (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz channels</source>
            <extracomment>ImgFrBgHProfSSIDG</extracomment>
            <translation>2.4 GHz のチャンネル</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the head-to-head network (2.4 GHz)</source>
            <extracomment>ImgFrBgHProfSSIDG</extracomment>
            <translation>直接対戦ネットワークの名前 (2.4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both adapters must use the same band.</source>
            <extracomment>ImgFrBgHProfWlMode</extracomment>
            <translation>両方のアダプターで同じ帯域を使う必要があります。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Fast and less crowded.</source>
            <extracomment>ImgFrBgHProfWlMode</extracomment>
            <translation>高速で混雑が少なめ。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Longer range.</source>
            <extracomment>ImgFrBgHProfWlMode</extracomment>
            <translation>到達距離が長め。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band</source>
            <extracomment>ImgFrBgHProfWlMode</extracomment>
            <translation>帯域を選んでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both adapters need the same wireless settings. Choose how this adapter gets them.</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>両方のアダプターに同じ無線設定が必要です。このアダプターの設定方法を選んでください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set this adapter up first, then the other one.</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>このアダプターを先に設定し、次にもう一方を設定します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Create the settings for both adapters</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>両方のアダプター用に設定を作成</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use the name and channel of the other adapter.</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>もう一方のアダプターの名前とチャンネルを使います。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the settings by hand</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>設定を手動で入力</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up head-to-head play</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>直接対戦の設定</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 1 of 5</source>
            <extracomment>ImgFrBgInstruction1</extracomment>
            <translation>手順 1/5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug the power adapter into the power socket on the back of the gaming adapter, then into a wall outlet.</source>
            <extracomment>ImgFrBgInstruction1</extracomment>
            <translation>電源アダプターをゲーミングアダプター背面の電源端子に差し込み、コンセントに接続します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The Power light comes on. Give the adapter about 30 seconds to start up.</source>
            <extracomment>ImgFrBgInstruction1</extracomment>
            <translation>Power ランプが点灯します。アダプターの起動まで約30秒お待ちください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use only the power adapter that came in the box.</source>
            <extracomment>ImgFrBgInstruction1</extracomment>
            <translation>付属の電源アダプターのみを使用してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Last steps: 1 of 2</source>
            <extracomment>ImgFrBgInstruction10</extracomment>
            <translation>最後の手順: 1/2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your game console</source>
            <extracomment>ImgFrBgInstruction10</extracomment>
            <translation>ゲーム機を接続する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Unplug the Ethernet cable from your computer and plug it into your game console's network port. Leave the adapter switched on.</source>
            <extracomment>ImgFrBgInstruction10</extracomment>
            <translation>イーサネットケーブルをコンピューターから抜き、ゲーム機のネットワークポートに差し込みます。アダプターの電源は入れたままにしてください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>You can switch your computer's Wi-Fi back on now.</source>
            <extracomment>ImgFrBgInstruction10</extracomment>
            <translation>コンピューターの Wi-Fi をオンに戻してかまいません。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Last steps: 2 of 2</source>
            <extracomment>ImgFrBgInstruction11</extracomment>
            <translation>最後の手順: 2/2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up your console</source>
            <extracomment>ImgFrBgInstruction11</extracomment>
            <translation>ゲーム機を設定する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>On your game console, open the network settings, choose a wired connection and let it get its settings automatically. Then run the console's connection test.</source>
            <extracomment>ImgFrBgInstruction11</extracomment>
            <translation>ゲーム機でネットワーク設定を開き、有線接続を選んで自動で設定を取得させます。次に接続テストを実行してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your console now goes online through the adapter's wireless link.</source>
            <extracomment>ImgFrBgInstruction11</extracomment>
            <translation>これでゲーム機はアダプターの無線接続を通じてオンラインになります。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 2 of 5</source>
            <extracomment>ImgFrBgInstruction2</extracomment>
            <translation>手順 2/5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your computer</source>
            <extracomment>ImgFrBgInstruction2</extracomment>
            <translation>コンピューターを接続する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Take the Ethernet cable that came with the adapter. Plug one end into the adapter's LAN port and the other end into your computer's network port.</source>
            <extracomment>ImgFrBgInstruction2</extracomment>
            <translation>付属のイーサネットケーブルの一方をアダプターの LAN ポートに、もう一方をコンピューターのネットワークポートに差し込みます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard reaches the adapter through this cable. At the end of setup you move the cable to your game console.</source>
            <extracomment>ImgFrBgInstruction2</extracomment>
            <translation>ウィザードはこのケーブルでアダプターと通信します。セットアップの最後にケーブルをゲーム機につなぎ替えます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 3 of 5</source>
            <extracomment>ImgFrBgInstruction3</extracomment>
            <translation>手順 3/5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Look at the front of the adapter. The Power light should be on, and the LAN light on or flashing.</source>
            <extracomment>ImgFrBgInstruction3</extracomment>
            <translation>アダプターの前面を見てください。Power ランプが点灯し、LAN ランプが点灯または点滅していれば正常です。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>LAN light off? Check that both ends of the cable are pushed in until they click, and that your computer is switched on.</source>
            <extracomment>ImgFrBgInstruction3</extracomment>
            <translation>LAN ランプが消えている場合は、ケーブルの両端がカチッと奥まで差し込まれているか、コンピューターの電源が入っているかを確認してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 4 of 5</source>
            <extracomment>ImgFrBgInstruction4</extracomment>
            <translation>手順 4/5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Prepare your computer</source>
            <extracomment>ImgFrBgInstruction4</extracomment>
            <translation>コンピューターを準備する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your computer must be on the same network as the adapter. If it is also connected by Wi-Fi, switch Wi-Fi off until setup is finished.</source>
            <extracomment>ImgFrBgInstruction4</extracomment>
            <translation>コンピューターはアダプターと同じネットワークにある必要があります。Wi-Fi にも接続している場合は、セットアップが終わるまで Wi-Fi をオフにしてください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your firewall asks whether the Setup Wizard may use the network, allow it.</source>
            <extracomment>ImgFrBgInstruction4</extracomment>
            <translation>ファイアウォールがウィザードのネットワーク使用を確認してきたら、許可してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 5 of 5</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>手順 5/5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ready to find your adapter</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>アダプターを探す準備ができました</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Next. The wizard looks for the adapter on your network and signs in to it.</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>［次へ］をクリックすると、ウィザードがネットワーク上のアダプターを探してログインします。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If you are asked for a password, enter the adapter's password. A new adapter uses the factory password printed on its label.</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>パスワードを求められたら、アダプターのパスワードを入力してください。新しいアダプターでは、ラベルに印刷された初期パスワードを使います。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Something missed? Go through the steps again.</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>見落としがあれば、手順をもう一度確認してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter needs its own address on your network. Most home routers hand one out automatically.</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>アダプターにはネットワーク上の専用アドレスが必要です。家庭用ルーターの多くは自動で割り当てます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Recommended for most home networks.</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>ほとんどの家庭用ネットワークにお勧めです。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Get an address automatically (DHCP)</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>アドレスを自動で取得する (DHCP)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Only when your network has no DHCP server.</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>ネットワークに DHCP サーバーがない場合のみ。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use a fixed address</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>固定アドレスを使う</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>For example 192.168.1.50</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>例: 192.168.1.50</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Filled in for you when left empty</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>空欄なら自動で入ります</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Usually your router's address</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>通常はルーターのアドレス</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Default gateway</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>デフォルトゲートウェイ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How does the adapter get its address?</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>アダプターのアドレスの取得方法</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Please read the license agreement for the adapter and its setup software. You need to accept it to continue.</source>
            <extracomment>ImgFrBgLicense</extracomment>
            <translation>アダプターとセットアップソフトウェアの使用許諾契約をお読みください。続行するには同意が必要です。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Scroll to read the whole agreement, then tick the box below it.</source>
            <extracomment>ImgFrBgLicense</extracomment>
            <translation>契約を最後までスクロールして読み、下のボックスにチェックを入れてください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>I accept the terms of the license agreement</source>
            <extracomment>ImgFrBgLicense</extracomment>
            <translation>使用許諾契約の条項に同意します</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>License agreement</source>
            <extracomment>ImgFrBgLicense</extracomment>
            <translation>使用許諾契約</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter has joined your wireless network. Click Next for the last steps: connecting your game console.</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>アダプターが無線ネットワークに参加しました。［次へ］をクリックして、最後の手順 (ゲーム機の接続) に進みます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connected</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>接続済み</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Signal</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>信号</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Quality</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>品質</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your adapter is connected</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>アダプターが接続されました</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter could not join the wireless network. Check that your router is switched on and within reach, and that you chose the right network. Click Back to start again.</source>
            <extracomment>ImgFrBgLinkStatusFail1</extracomment>
            <translation>アダプターは無線ネットワークに参加できませんでした。ルーターの電源が入っていて電波が届くこと、正しいネットワークを選んだことを確認してください。［戻る］でやり直します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter is not connected</source>
            <extracomment>ImgFrBgLinkStatusFail1</extracomment>
            <translation>アダプターは接続されていません</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The password or key may be wrong, or the security type may not match your router's. Check them (they are case-sensitive) and click Back to try again.</source>
            <extracomment>ImgFrBgLinkStatusFail2</extracomment>
            <translation>パスワードまたはキーが違うか、セキュリティの種類がルーターと合っていない可能性があります。確認して (大文字と小文字を区別)［戻る］をクリックしてください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The network did not let the adapter in</source>
            <extracomment>ImgFrBgLinkStatusFail2</extracomment>
            <translation>ネットワークに接続を拒否されました</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not get the settings from your router. Press the router's WPS button within two minutes of starting, and make sure no other device uses WPS at the same time. Click Back to try again.</source>
            <extracomment>ImgFrBgLinkStatusFailPBC</extracomment>
            <translation>アダプターはルーターから設定を受け取れませんでした。開始から2分以内にルーターの WPS ボタンを押し、同時に他の機器が WPS を使っていないことを確認してください。［戻る］でやり直します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS push-button setup did not finish</source>
            <extracomment>ImgFrBgLinkStatusFailPBC</extracomment>
            <translation>WPS プッシュボタン設定が完了しませんでした</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your router did not accept the adapter's PIN in time. Enter the PIN exactly as shown and start WPS on the router within two minutes. Click Back to try again.</source>
            <extracomment>ImgFrBgLinkStatusFailPIN</extracomment>
            <translation>ルーターが時間内にアダプターの PIN を受け付けませんでした。表示どおりに PIN を入力し、2分以内にルーターで WPS を開始してください。［戻る］でやり直します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS PIN setup did not finish</source>
            <extracomment>ImgFrBgLinkStatusFailPIN</extracomment>
            <translation>WPS PIN 設定が完了しませんでした</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your adapter still uses its factory password. Choose a new one so that nobody else can change its settings. The adapter starts using it when your settings are saved.</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>アダプターはまだ初期パスワードのままです。他の人に設定を変更されないよう、新しいパスワードを決めてください。設定の保存時に有効になります。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Passwords are case-sensitive. Keep the new one in a safe place: you need it to change the adapter's settings later.</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>パスワードは大文字と小文字を区別します。後で設定を変更するときに必要なので、安全な場所に保管してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type it once more</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>もう一度入力</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Confirm password</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>パスワードの確認</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Remember the password on this computer</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>このコンピューターにパスワードを保存する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose a new adapter password</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>アダプターの新しいパスワード</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter can connect a game console to a wireless network, or give a wired network its own wireless access point.</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>アダプターはゲーム機を無線ネットワークに接続したり、有線ネットワークに専用の無線アクセスポイントを追加したりできます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adds wireless to your wired network.</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>有線ネットワークに無線を追加します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Access point</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>アクセスポイント</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connects your game console to a wireless network.</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>ゲーム機を無線ネットワークに接続します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Gaming adapter</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>ゲーミングアダプター</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How will you use the adapter?</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>アダプターの使い方は?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the password (passphrase) of your WPA or WPA2 network. It is case-sensitive.</source>
            <extracomment>ImgFrBgPSK1</extracomment>
            <translation>WPA または WPA2 ネットワークのパスワード (パスフレーズ) を入力してください。大文字と小文字を区別します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hexadecimal digits</source>
            <extracomment>ImgFrBgPSK1</extracomment>
            <translation>8～63文字、または16進数64桁</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the network password</source>
            <extracomment>ImgFrBgPSK1</extracomment>
            <translation>ネットワークのパスワードを入力</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the password (passphrase) of your WPA2 network. It is case-sensitive.</source>
            <extracomment>ImgFrBgPSK2</extracomment>
            <translation>WPA2 ネットワークのパスワード (パスフレーズ) を入力してください。大文字と小文字を区別します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WPA2 password</source>
            <extracomment>ImgFrBgPSK2</extracomment>
            <translation>WPA2 パスワードを入力</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your router supports Wi-Fi Protected Setup, the adapter can take the network's security settings from it.</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>ルーターが Wi-Fi Protected Setup に対応していれば、アダプターはルーターからセキュリティ設定を受け取れます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Quick: press a button on the router.</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>簡単: ルーターのボタンを押すだけ。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Without WPS</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>WPS を使わない</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the security settings yourself.</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>セキュリティ設定を自分で入力します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up security with WPS?</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>WPS でセキュリティを設定しますか?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Find the WPS button on your router. It is often marked WPS or shows two curved arrows.</source>
            <extracomment>ImgFrBgSPWPS</extracomment>
            <translation>ルーターの WPS ボタンを探します。WPS の表示か、2本の曲がった矢印が付いていることが多いです。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press it. Some routers need it held for a few seconds; see the router's guide.</source>
            <extracomment>ImgFrBgSPWPS</extracomment>
            <translation>ボタンを押します。数秒間押し続ける必要があるルーターもあります。ルーターの説明書をご覧ください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Within two minutes, click Next here.</source>
            <extracomment>ImgFrBgSPWPS</extracomment>
            <translation>2分以内にここで［次へ］をクリックします。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press the WPS button on your router</source>
            <extracomment>ImgFrBgSPWPS</extracomment>
            <translation>ルーターの WPS ボタンを押してください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not get the security settings from your router in time. Click Back to try again, or set up the security yourself.</source>
            <extracomment>ImgFrBgSPWPSFail</extracomment>
            <translation>アダプターは時間内にルーターからセキュリティ設定を受け取れませんでした。［戻る］でやり直すか、セキュリティを手動で設定してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS did not finish</source>
            <extracomment>ImgFrBgSPWPSFail</extracomment>
            <translation>WPS が完了しませんでした</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the name (SSID) of the wireless network the adapter should join, exactly as your router shows it. Names are case-sensitive.</source>
            <extracomment>ImgFrBgSSID</extracomment>
            <translation>アダプターが参加する無線ネットワークの名前 (SSID) を、ルーターの表示どおりに入力してください。大文字と小文字を区別します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (SSID)</source>
            <extracomment>ImgFrBgSSID</extracomment>
            <translation>ネットワーク名 (SSID)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>What is your network called?</source>
            <extracomment>ImgFrBgSSID</extracomment>
            <translation>ネットワークの名前は?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the security that is set on your router. You find it in the router's wireless settings, usually next to the network password.</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>ルーターに設定されているセキュリティを選んでください。ルーターの無線設定の、通常はネットワークパスワードの近くにあります。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The most common. Uses a password of 8 to 63 characters.</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>最も一般的です。8～63文字のパスワードを使います。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA or WPA2 Personal</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>WPA / WPA2 パーソナル</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Older routers. Uses a key of 10 or 26 digits, or a passphrase.</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>古いルーター向け。10桁か26桁のキー、またはパスフレーズを使います。</translation>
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
            <translation>お勧めしません。近くの誰でもネットワークを使えます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>No security</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>セキュリティなし</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Which security does your network use?</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>ネットワークのセキュリティは?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the network's security</source>
            <extracomment>ImgFrBgSecurity2</extracomment>
            <translation>ネットワークのセキュリティを選ぶ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WPA or WPA2. Type its password (passphrase): the same one your other devices use for it.</source>
            <extracomment>ImgFrBgSetPSK1</extracomment>
            <translation>このネットワークは WPA または WPA2 で保護されています。他の機器と同じパスワード (パスフレーズ) を入力してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hexadecimal digits. Passwords are case-sensitive.</source>
            <extracomment>ImgFrBgSetPSK1</extracomment>
            <translation>8～63文字、または16進数64桁。大文字と小文字を区別します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WPA2. Type its password (passphrase): the same one your other devices use for it.</source>
            <extracomment>ImgFrBgSetPSK2</extracomment>
            <translation>このネットワークは WPA2 で保護されています。他の機器と同じパスワード (パスフレーズ) を入力してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WEP. Type its passphrase, or type one key exactly as it is set on your router.</source>
            <extracomment>ImgFrBgSetWEP</extracomment>
            <translation>このネットワークは WEP で保護されています。パスフレーズを入力するか、ルーターの設定どおりにキーを1つ入力してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>or</source>
            <extracomment>ImgFrBgSetWEP</extracomment>
            <translation>または</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 or 13 characters, or 10 or 26 hex digits</source>
            <extracomment>ImgFrBgSetWEP</extracomment>
            <translation>5文字か13文字、または16進数10桁か26桁</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the network's WEP key</source>
            <extracomment>ImgFrBgSetWEP</extracomment>
            <translation>ネットワークの WEP キーを入力</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type a passphrase to create the keys, or type the key exactly as it is set on your router.</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>パスフレーズを入力してキーを作成するか、ルーターに設定されているとおりにキーを入力してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA2 protects your network much better than WEP. If your router offers WPA2, consider switching to it.</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>WPA2 は WEP よりはるかに安全です。ルーターが WPA2 に対応していれば、切り替えをご検討ください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>64-bit keys have 10 digits, 128-bit keys 26</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>64ビットは10桁、128ビットは26桁</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Optional: creates the keys for you</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>任意: キーを自動作成</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Digits 0-9 and letters A-F</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>数字 0-9 と英字 A-F</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The key your router uses, usually 1</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>ルーターが使うキー、通常は 1</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Key number</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>キー番号</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Leave it on Auto if unsure</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>不明なら「自動」のまま</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Authentication</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>認証方式</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WEP key</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>WEP キーを入力</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter has looked for wireless networks nearby. Select yours and click Connect. Not in the list? Click Refresh to look again, or Manual Setup to type its details.</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>アダプターが周辺の無線ネットワークを探しました。お使いのネットワークを選び［接続］をクリックします。見つからない場合は［再検索］、または［手動設定］で入力します。</translation>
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
            <translation>Ch</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click a heading to sort the list by it.</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>見出しをクリックすると並べ替えます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Networks the adapter can see</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>アダプターから見えるネットワーク</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose your wireless network</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>無線ネットワークを選んでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the encryption your router uses and type the network's password (passphrase).</source>
            <extracomment>ImgFrBgWPAPSK</extracomment>
            <translation>ルーターの暗号化方式を選び、ネットワークのパスワード (パスフレーズ) を入力してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Leave TKIP or AES if unsure</source>
            <extracomment>ImgFrBgWPAPSK</extracomment>
            <translation>不明なら TKIP か AES のまま</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hex digits</source>
            <extracomment>ImgFrBgWPAPSK</extracomment>
            <translation>8～63文字、または16進数64桁</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WPA password</source>
            <extracomment>ImgFrBgWPAPSK</extracomment>
            <translation>WPA パスワードを入力</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both ways give the adapter your network's settings. Choose the one your router offers.</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>どちらの方式でも、アダプターはネットワークの設定を受け取ります。ルーターが対応している方を選んでください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press the WPS button on your router.</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>ルーターの WPS ボタンを押します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Push button</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>プッシュボタン</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the adapter's PIN into your router's settings page.</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>ルーターの設定ページにアダプターの PIN を入力します。</translation>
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
            <translation>WPS の方式を選んでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Within two minutes, click OK here. The adapter then gets the settings from your router.</source>
            <extracomment>ImgFrBgWPSPBC</extracomment>
            <translation>2分以内にここで［OK］をクリックします。アダプターがルーターから設定を受け取ります。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Help</source>
            <extracomment>ImgFrBgWPSPBC</extracomment>
            <translation>説明</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not sure where the button is? The user guide shows you.</source>
            <extracomment>ImgFrBgWPSPBC</extracomment>
            <translation>ボタンの場所はユーザーガイドで確認できます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your router lets the adapter in when you give it this PIN.</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>この PIN を入力すると、ルーターはアダプターの接続を許可します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter PIN</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>アダプター PIN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Open your router's settings page in a web browser and go to its WPS section.</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>ウェブブラウザーでルーターの設定ページを開き、WPS の項目に移動します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the PIN method and enter the PIN shown above.</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>PIN 方式を選び、上に表示された PIN を入力します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Start WPS on the router, then click Next here within two minutes.</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>ルーターで WPS を開始し、2分以内にここで［次へ］をクリックします。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the adapter's PIN in your router</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>アダプターの PIN をルーターに入力</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter is getting the settings from your router. Then it saves them and restarts, which can take up to two minutes. Please leave the adapter switched on.</source>
            <extracomment>ImgFrBgWPSProgress</extracomment>
            <translation>アダプターがルーターから設定を受け取っています。その後、設定を保存して再起動します (最大2分)。アダプターの電源は切らないでください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Progress</source>
            <extracomment>ImgFrBgWPSProgress</extracomment>
            <translation>進行状況</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard goes on by itself when it is done.</source>
            <extracomment>ImgFrBgWPSProgress</extracomment>
            <translation>完了すると自動的に次へ進みます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connecting with WPS</source>
            <extracomment>ImgFrBgWPSProgress</extracomment>
            <translation>WPS で接続しています</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This wizard connects your dual-band gaming adapter to your wireless network, so your game console can go online without a long cable.</source>
            <extracomment>ImgFrBgWelcome</extracomment>
            <translation>このウィザードは、デュアルバンドゲーミングアダプターを無線ネットワークに接続します。長いケーブルなしでゲーム機をオンラインにできます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>It takes about five minutes. Keep the name and password of your wireless network at hand.</source>
            <extracomment>ImgFrBgWelcome</extracomment>
            <translation>所要時間は約5分です。無線ネットワークの名前とパスワードを手元にご用意ください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The User Guide explains every step in more detail.</source>
            <extracomment>ImgFrBgWelcome</extracomment>
            <translation>各手順の詳細はユーザーガイドで説明しています。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band routers send on 2.4 GHz and on 5 GHz. Pick the band of your network.</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>デュアルバンドルーターは 2.4 GHz と 5 GHz の両方で送信します。お使いのネットワークの帯域を選んでください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter uses whichever band it finds.</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>アダプターが見つけた帯域を使います。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz or 5 GHz</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>2.4 GHz または 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Fast and less crowded; shorter range.</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>高速で混雑が少なめ。到達距離は短め。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Longer range; works with every router.</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>到達距離が長く、どのルーターでも使えます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Which band does your network use?</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>ネットワークの帯域は?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Please wait a moment</source>
            <extracomment>ImgProgAPTitle1</extracomment>
            <translation>しばらくお待ちください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Searching for adapters</source>
            <extracomment>ImgProgAPTitle1</extracomment>
            <translation>アダプターを探しています</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This can take a minute</source>
            <extracomment>ImgProgAPTitle2</extracomment>
            <translation>1分ほどかかる場合があります</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Saving the access point</source>
            <extracomment>ImgProgAPTitle2</extracomment>
            <translation>アクセスポイントを保存しています</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Signing in to the adapter</source>
            <extracomment>ImgProgTitle1</extracomment>
            <translation>アダプターにログインしています</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Keep the adapter switched on</source>
            <extracomment>ImgProgTitle2</extracomment>
            <translation>電源を切らないでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setting up the adapter</source>
            <extracomment>ImgProgTitle2</extracomment>
            <translation>アダプターを設定しています</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not connected</source>
            <extracomment>_linkDown</extracomment>
            <translation>未接続</translation>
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
            <translation>無線</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>on</source>
            <extracomment>illustrations</extracomment>
            <translation>点灯</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>may flash</source>
            <extracomment>illustrations</extracomment>
            <translation>点滅あり</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS button</source>
            <extracomment>illustrations</extracomment>
            <translation>WPS ボタン</translation>
        </message>
    </context>
</TS>
