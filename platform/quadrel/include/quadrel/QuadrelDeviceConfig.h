#pragma once
// Device-wide configuration records of the SDK: general parameters, network and its services, time,
// storage, IP cameras, zero-channel preview, auxiliary alarms, ATM, and the lists of protocols.
// Included by Quadrel.h. Packed, little-endian; texts are 8-bit and NUL-padded in fixed fields. Bytes
// named reserved belong to the device: a get answers what the last set stored.

#include <quadrel/Quadrel.h>

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

#pragma pack(push, 1)

    // An address as the devices send it: IPv4 text, then IPv6 text.
    typedef struct
    {
        char ipv4[16];
        char ipv6[128];
    } QDR_IPADDR;

    // 1100 / 1101: the general device parameters.
    typedef struct
    {
        QDR_DEVICE_PARAM common; // the older record's fields; its size word holds 180 here
        uint8_t zeroChannels;
        uint8_t support1; // bit 2: fixed compression lists (1024), bit 5: RAID
        uint8_t reserved1;
        uint8_t ipcPlug;     // IP cameras plug and play
        uint8_t storageMode; // 0 disk groups, 1 quota, 2 draw frame
        uint8_t support2;    // bit 0: SNMP version 3
        uint16_t deviceType;
        char deviceTypeName[24];
        uint8_t reserved2[16];
    } QDR_DEVICECFG_V40;

    // A network card of the network record.
    typedef struct
    {
        QDR_IPADDR address;
        QDR_IPADDR mask;
        uint32_t netInterface; // 1-6: 10M half ... 1000M full, 5 auto
        uint16_t devicePort;
        uint16_t mtu;
        uint8_t mac[6];
        uint8_t reserved[2];
    } QDR_ETHERNET_V30;

    typedef struct
    {
        uint32_t enable;
        char userName[32];
        char password[16];
        QDR_IPADDR address; // the address the dial-up gave
    } QDR_PPPOE_CFG;

    // 1000 / 1001: the network record.
    typedef struct
    {
        uint32_t size;
        QDR_ETHERNET_V30 ethernet[2];
        uint8_t reserved1[288];
        QDR_IPADDR alarmHost;
        uint8_t reserved2[4];
        uint16_t alarmHostPort;
        uint8_t useDhcp; // 0xFF: the device has no DHCP
        uint8_t reserved3;
        QDR_IPADDR dns1;
        QDR_IPADDR dns2;
        char resolverName[64];
        uint8_t reserved4[2];
        uint16_t httpPort;
        QDR_IPADDR multicast;
        QDR_IPADDR gateway;
        QDR_PPPOE_CFG pppoe;
        uint8_t reserved5[64];
    } QDR_NETCFG_V30;

    // A bond of the two cards.
    typedef struct
    {
        uint8_t mode;     // 0 fault tolerant, 1 load balancing
        uint8_t useDhcp;  // 1 on
        uint8_t mainCard; // 0 LAN1, 1 LAN2
        uint8_t state;    // 1 the entry is applied
        uint8_t reserved1[4];
        QDR_ETHERNET_V30 ethernet;
        QDR_IPADDR gateway;
        uint8_t reserved2[20];
    } QDR_BOND_ENTRY;

    // 1254 / 1255.
    typedef struct
    {
        uint32_t size;
        uint8_t enable;  // non-zero: the cards work as one bonded interface
        uint8_t written; // 1 once a client wrote the record
        uint8_t reserved1[2];
        QDR_BOND_ENTRY bond; // the first bond
        uint8_t reserved2[516];
    } QDR_NETWORK_BONDING;

    // A card of the multi-card record, configured on its own.
    typedef struct
    {
        QDR_IPADDR address;
        QDR_IPADDR mask;
        uint32_t netInterface; // 1-6 as in QDR_ETHERNET_V30
        uint8_t reserved1[2];
        uint16_t mtu;
        uint8_t mac[6];
        uint8_t reserved2[2];
        uint8_t useDhcp; // 1 on
        uint8_t reserved3[3];
        QDR_IPADDR gateway;
        QDR_IPADDR dns1;
        QDR_IPADDR dns2;
    } QDR_NETCARD_CFG;

    // 1161 / 1162.
    typedef struct
    {
        uint32_t size;
        uint8_t defaultCard; // the default route: 0 LAN1, 1 LAN2
        uint8_t cardCount;
        uint8_t reserved1[2];
        QDR_NETCARD_CFG cards[2]; // LAN1, LAN2
        uint8_t reserved2[1768];
        QDR_IPADDR alarmHost;
        uint8_t reserved3[4];
        uint16_t alarmHostPort;
        uint8_t reserved4[66];
        uint16_t devicePort;
        uint16_t httpPort;
        uint8_t reserved5[6];
        QDR_IPADDR multicast;
        uint8_t reserved6[2];
        QDR_PPPOE_CFG pppoe;
        uint8_t reserved7[24];
    } QDR_NETCFG_MULTI;

    // One DDNS service's account; entry n of the record belongs to service type n.
    typedef struct
    {
        char userName[32];
        char password[16];
        char domain[64];
        char serverName[64];
        uint16_t port;
        uint8_t status; // registration: 0 registered, else failed (the device sets it)
        uint8_t reserved[9];
    } QDR_DDNS_ENTRY;

    // 1010 / 1011: dynamic DNS.
    typedef struct
    {
        uint8_t enable;
        uint8_t hostType; // the service in use: 0 TavirnDDNS, 1 Dyndns, 2 PeanutHull, 3 No-IP
        uint8_t reserved1[2];
        QDR_DDNS_ENTRY entries[10];
        uint8_t reserved2[16];
    } QDR_DDNSCFG;

    // 224 / 225: time synchronisation.
    typedef struct
    {
        char server[64];
        uint16_t interval; // minutes
        uint8_t enable;
        int8_t differenceHours; // time zone against UTC
        int8_t differenceMinutes;
        uint8_t reserved1;
        uint16_t port;
        uint8_t reserved2[8];
    } QDR_NTPCFG;

    typedef struct
    {
        uint32_t month;   // 0 January - 11 December
        uint32_t week;    // 0 the first - 4 the last
        uint32_t weekday; // 0 Sunday - 6 Saturday
        uint32_t hour;
        uint32_t minute;
    } QDR_DST_POINT;

    // 128 / 129: time zone and daylight saving.
    typedef struct
    {
        uint32_t size;
        int32_t zoneMinutes; // offset of the time zone against UTC
        uint8_t reserved1[12];
        uint32_t dstEnable;
        uint8_t dstBias; // minutes
        uint8_t reserved2[3];
        QDR_DST_POINT begin;
        QDR_DST_POINT end;
    } QDR_ZONE_DST_CFG;

    typedef struct
    {
        char name[32];
        char address[48];
    } QDR_EMAIL_RECEIVER;

    // 1012 / 1013: mail the device sends.
    typedef struct
    {
        uint32_t size;
        char account[32];
        char password[32];
        char senderName[32];
        char senderAddress[48];
        char smtpServer[48];
        char secondServer[48];
        QDR_EMAIL_RECEIVER receivers[3];
        uint8_t attachPicture;
        uint8_t mode;     // 0 off, 1 the operator's server, 2 the default relay
        uint8_t interval; // minutes
        uint8_t ssl;
        uint16_t smtpPort;
        uint8_t reserved[74];
    } QDR_EMAILCFG;

    // 134 / 135 and 6103 / 6104 (the second server): picture upload.
    typedef struct
    {
        uint32_t size;
        uint32_t enable;
        char server[16]; // IPv4
        uint32_t port;
        char userName[32];
        char password[16];
        uint32_t directoryLevel; // 0 the root folder, 1 one level, 2 two levels
        uint16_t topDirectory;   // 1 device name, 2 device number, 3 device address
        uint16_t subDirectory;   // 1 channel name, 2 channel number
        uint8_t reserved[24];
    } QDR_FTPCFG;

    // One SNMPv3 user.
    typedef struct
    {
        char userName[32];
        uint8_t securityLevel; // 1 no authentication, 2 authentication, 3 authentication and privacy
        uint8_t authAlgorithm; // 0 MD5, 1 SHA
        uint8_t privAlgorithm; // 0 DES, 1 AES
        uint8_t reserved[5];
        char authPassword[16];
        char privPassword[16];
    } QDR_SNMP_V3USER;

    // 1114 / 1115.
    typedef struct
    {
        uint32_t size;
        uint8_t enableV1;
        uint8_t enableV2c;
        uint8_t enableV3;
        uint8_t reserved1[3];
        uint16_t port;
        char readCommunity[32];
        char writeCommunity[32];
        char trapAddress[64];
        uint16_t trapPort;
        uint8_t reserved2[2];
        QDR_SNMP_V3USER users[2]; // read-write, read-only
        uint8_t reserved3[32];
    } QDR_SNMPCFG;

    typedef struct
    {
        uint16_t enable; // the port is mapped
        uint16_t port;
        uint8_t reserved[12];
    } QDR_UPNP_PORT;

    // 6111 / 6112.
    typedef struct
    {
        uint32_t size;
        uint16_t enable;
        uint16_t saved; // 1 once saved with UPnP on
        uint8_t reserved1[144];
        QDR_UPNP_PORT ports[3]; // HTTP, server, RTSP
        uint8_t reserved2[160];
    } QDR_UPNPCFG;

    // One port of the mapping state.
    typedef struct
    {
        int32_t enable;
        uint16_t port;
        uint16_t externalPort;
        uint32_t state; // 0-2 not valid, 3 valid
        char externalAddress[304];
    } QDR_UPNP_PORT_STATE;

    // QDR_GetUpnpNatState: HTTP, server and RTSP first.
    typedef struct
    {
        QDR_UPNP_PORT_STATE entries[12];
        uint8_t reserved[200];
    } QDR_UPNP_NAT_STATE;

    // 6114 / 6115: the internal network of the PoE ports.
    typedef struct
    {
        QDR_IPADDR address;
        char mask[16];
        uint8_t reserved[112];
    } QDR_POECFG;

    // 6130 / 6131: the device's Bonjour announcement.
    typedef struct
    {
        uint32_t size;
        uint8_t enable;
        uint8_t reserved1[3];
        char friendlyName[64]; // 63 bytes and a NUL
        uint8_t reserved2[56];
    } QDR_BONJOUR_CFG;

    // 6132 / 6133: the DSCP marks of the device's traffic.
    typedef struct
    {
        uint32_t size;
        uint8_t enable;
        uint8_t manageDscp; // 0-63 each
        uint8_t alarmDscp;
        uint8_t videoDscp;
        uint8_t audioDscp;
        uint8_t reserved[55];
    } QDR_QOS_CFG;

    // 6134 / 6135: the HTTPS service.
    typedef struct
    {
        uint32_t size;
        uint8_t enable;
        uint8_t reserved1;
        uint16_t port;
        uint8_t reserved2[56];
    } QDR_HTTPS_CFG;

    // 6136 / 6137: the HTTPS certificates the device holds: a self-signed one, a request for a signed
    // one and the signed one installed (QDR_InstallCertificate), each with its subject; an empty subject
    // means there is none. A set leaves the signed one as it is.
    typedef struct
    {
        uint32_t size;
        uint8_t reserved1[4];
        char selfSignedSubject[128];
        char requestSubject[128];
        char signedSubject[128];
        uint8_t reserved2[120];
    } QDR_HTTPS_CERT_CFG;

    // 307 / 306.
    typedef struct
    {
        uint32_t size;
        char address[16];
        char mask[16];
        uint8_t mac[6];
        uint8_t reserved1[2];
        int32_t useDhcp;
        int32_t dnsAuto;
        char dns1[16];
        char dns2[16];
        char gateway[16];
        uint8_t reserved2[8];
        char ssid[32];
        int32_t workMode;     // 0 managed, 1 ad hoc
        int32_t securityMode; // 0 none, 1 WEP, 2 WPA-PSK, 3 WPA-Enterprise, 4 WPA2-PSK, 5 WPA2-Enterprise
        union
        {
            struct
            {
                int32_t authentication; // 0 open, 1 shared
                int32_t keyLength;      // 0 64-bit, 1 128-bit
                int32_t keyType;        // 0 hex, 1 ASCII
                int32_t activeKey;      // 0-3
                char keys[4][33];
            } wep;
            struct
            {
                int32_t keyLength;
                char key[63];
                uint8_t encryption; // 0 AES, 1 TKIP
                uint8_t reserved[80];
            } psk;
            struct
            {
                uint8_t encryption;
                uint8_t method; // 0 TTLS, 1 PEAP, 2 TLS
                uint8_t reserved1[2];
                uint8_t eapolVersion;
                uint8_t innerAuthentication;
                uint8_t peapVersion;
                uint8_t peapLabel;
                char identity[32];
                char userName[32]; // TLS: the private key's password
                char password[32];
                uint8_t reserved2[44];
            } eap;
            uint8_t bytes[148];
        } security;
    } QDR_WIFICFG;

    // 309 / 308: which interface the device works on.
    typedef struct
    {
        uint32_t size;
        int32_t mode; // 0 switches by itself, 1 wired
    } QDR_WIFI_WORKMODE;

    typedef struct
    {
        char ssid[32];
        int32_t workMode;
        int32_t securityMode;
        uint32_t channel;
        uint32_t signal;
        uint32_t rate; // Mbit/s
    } QDR_WIFI_AP;

    // 305: the access points in reach (the count may be larger than the entries).
    typedef struct
    {
        uint32_t size;
        uint32_t count;
        QDR_WIFI_AP entries[20];
    } QDR_WIFI_APLIST;

    // 3218 / 3219.
    typedef struct
    {
        uint32_t size;
        uint8_t enable; // 1: a save asks the device to connect by WPS
        uint8_t reserved[31];
    } QDR_WPSCFG;

    // 3221.
    typedef struct
    {
        uint32_t size;
        char pin[40];
    } QDR_WPS_PIN;

    // Remote control 3220: join an access point by WPS.
    typedef struct
    {
        uint32_t size;
        uint8_t type; // 0 push button, 1 the access point's PIN
        uint8_t reserved1[3];
        char pin[8];
        char ssid[32];
        uint8_t reserved2[32];
    } QDR_WPS_CONNECT_CFG;

    // 155649 / 155650.
    typedef struct
    {
        uint32_t size;
        uint8_t mode; // 0 automatic, 1 main CVBS, 2 HDMI, 3 VGA
        uint8_t reserved[63];
    } QDR_MENU_OUTPUT_CFG;

    // 6005 / 6006: IP cameras follow the recorder's settings.
    typedef struct
    {
        uint32_t size;
        uint8_t enable;
        uint8_t reserved[7];
    } QDR_SYNC_IPC_CFG;

    // 6009: bandwidth in kbit/s.
    typedef struct
    {
        uint32_t size;
        uint32_t previewKbps;
        uint32_t playbackKbps;
        uint32_t ipcModuleKbps;
        uint8_t reserved[36];
    } QDR_NET_USING_INFO;

    typedef struct
    {
        uint32_t groupNo; // 1-16, 0 a free slot
        uint8_t channels[64];
        uint8_t reserved[8];
    } QDR_HD_GROUP;

    // 1056 / 1057.
    typedef struct
    {
        uint32_t size;
        uint32_t groupCount;
        QDR_HD_GROUP groups[16];
    } QDR_HDGROUP_CFG;

    // 6109 / 6110: the share of the disks kept for draw-frame recording.
    typedef struct
    {
        uint32_t size;
        uint8_t picture;   // percent for pictures
        uint8_t ordinary;  // percent for ordinary recording
        uint8_t drawFrame; // percent for draw-frame recording
        uint8_t reserved[61];
    } QDR_DRAW_FRAME_CFG;

    // 6120 / 6121: what the eSATA and miniSAS ports are used for.
    typedef struct
    {
        uint32_t size;
        uint8_t esataUsage[16]; // per port: 0 backup, 1 recording
        uint8_t miniSasUsage[96];
        uint8_t reserved[32];
    } QDR_ESATA_MINISAS_CFG;

    // 1134 / 1135: the RAID adapter.
    typedef struct
    {
        uint32_t size;
        uint16_t version[4]; // three parts, then the build number
        uint8_t interfaces;
        uint8_t migration; // 1 arrays can migrate
        uint8_t expansion; // 1 arrays can grow
        uint8_t reserved1;
        uint16_t interfaceTypes;
        uint16_t raidLevels; // bit n: RAID level n can be made
        uint8_t autoRebuild; // 1 a failed disk is rebuilt onto a fitting spare by itself
        uint8_t reserved[27];
    } QDR_RAID_ADAPTER_INFO;

    // 6001 / 6002.
    typedef struct
    {
        uint32_t size;
        uint8_t raidMode; // 1 on
        uint8_t reserved[35];
    } QDR_RAID_SWITCH_CFG;

    typedef struct
    {
        uint8_t enable;
        uint8_t ipDevice; // 1-based, 0 no camera
        uint8_t channel;
        uint8_t reserved[33];
    } QDR_IPCHAN_INFO;

    // 1060: the older IP-channel block, 32 channels.
    typedef struct
    {
        uint32_t size;
        uint8_t analogEnable[32];
        QDR_IPDEVICE_INFO ipDevices[32];
        QDR_IPCHAN_INFO channels[32];
    } QDR_IPPARA_CFG_V30;

    // 1060 as a decoder keeps it: its IP devices come first, then the local channel switches.
    typedef struct
    {
        uint32_t size;
        QDR_IPDEVICE_INFO ipDevices[32]; // entry k: IP device k + 1
        uint8_t analogEnable[32];
        QDR_IPCHAN_INFO channels[32];
    } QDR_DECODER_IPPARA_CFG;

    // 6008, per IP channel.
    typedef struct
    {
        uint32_t size;
        char oldPassword[16];
        char newPassword[16];
        uint8_t reserved[32];
    } QDR_IPC_PASSWORD;

    // 6012, per IP channel.
    typedef struct
    {
        uint32_t size;
        QDR_IPADDR address;
        uint16_t port;
        uint8_t reserved[126];
    } QDR_IPC_NETCFG;

    // 1104 / 1105: the zero channel's split screen.
    typedef struct
    {
        uint32_t size;
        uint8_t splitMode; // 0 1x1, 1 2x2, 2 3x3, 3 4x4
        uint8_t reserved1;
        uint16_t dwellTime;      // code
        uint8_t windowOrder[32]; // channel number per window, 255 none
        uint8_t reserved2[248];
    } QDR_ZERO_PREVIEW_CFG;

    typedef struct
    {
        char name[32];
        uint8_t enable;
        uint8_t reserved[3];
        uint32_t handling;
        uint8_t alarmOutputs[96];
        uint8_t recordChannels[64];
        uint8_t reserved2[64];
    } QDR_AUX_PIR;

    typedef struct
    {
        char name[32];
        uint8_t enable;
        uint8_t reserved[3];
        uint32_t handling;
        uint8_t alarmOutputs[96];
        uint8_t recordChannels[64];
        uint8_t reserved2[32];
    } QDR_AUX_WIRELESS;

    typedef struct
    {
        uint8_t enable;
        uint8_t reserved[3];
        uint32_t handling;
        uint8_t alarmOutputs[96];
        uint8_t recordChannels[64];
        uint8_t reserved2[64];
    } QDR_AUX_EMERGENCY;

    // An auxiliary alarm; kind 1 lays a QDR_AUX_PIR over the block, 2 eight QDR_AUX_WIRELESS, 3 a
    // QDR_AUX_EMERGENCY.
    typedef struct
    {
        uint8_t kind;
        uint8_t reserved[3];
        uint8_t block[1904];
    } QDR_AUX_ALARM_ENTRY;

    // 3209 / 3210, channel 1.
    typedef struct
    {
        uint32_t size;
        QDR_AUX_ALARM_ENTRY entries[8];
        uint8_t reserved[64];
    } QDR_AUX_ALARM_CFG;

    // 1028.
    typedef struct
    {
        uint32_t size;
        uint8_t reserved1[10];
        uint8_t videoStandard; // 0 PAL, 1 NTSC
        uint8_t reserved2[1357];
    } QDR_VIDEOOUT_CFG;

    typedef struct
    {
        uint8_t ipDevice; // 1-based IP device number, 0 unused
        uint8_t output;   // alarm output number on that IP device
        uint8_t reserved[18];
    } QDR_IPALARMOUT_ENTRY;

    // 1052.
    typedef struct
    {
        uint32_t size;
        QDR_IPALARMOUT_ENTRY entries[64];
    } QDR_IPALARMOUT_CFG;

    typedef struct
    {
        uint8_t type;      // 1 RTSP
        uint8_t transport; // 0 automatic, 1 UDP, 2 RTP over RTSP
        uint16_t port;
        char path[256]; // resource path
    } QDR_CUSTOM_STREAM;

    // 6116 / 6117, per protocol 1-16.
    typedef struct
    {
        uint32_t size;
        uint8_t reserved1[4];
        char name[16];
        uint8_t reserved2[64];
        uint32_t subStreamEnable; // 1 or 0
        QDR_CUSTOM_STREAM mainStream;
        QDR_CUSTOM_STREAM subStream;
        uint8_t reserved3[200];
    } QDR_CUSTOM_PROTOCOL;

    // The 16 custom protocols as a recorder's client holds them, protocol n + 1 at index n.
    typedef struct
    {
        QDR_CUSTOM_PROTOCOL protocols[16];
    } QDR_CUSTOM_PROTOCOL_LIST;

    // 1067 / 1068: the camera's image parameters, read and written whole by the camera image dialog.
    // Levels are on the scale of the camera's capability.
    typedef struct
    {
        uint32_t size;
        uint8_t brightness;
        uint8_t contrast;
        uint8_t sharpness;
        uint8_t saturation;
        uint8_t hue;
        uint8_t reserved1[3];
        uint8_t gain;
        uint8_t reserved2[7];
        uint8_t whiteBalanceMode;
        uint8_t whiteBalanceRedGain;
        uint8_t whiteBalanceBlueGain;
        uint8_t reserved3[6];
        uint8_t apertureLevel;
        uint8_t reserved4[2];
        uint32_t exposureTime; // microseconds
        uint8_t reserved5[8];
        uint8_t gamma; // 0 off, 1 on
        uint8_t gammaLevel;
        uint8_t reserved6[6];
        uint8_t wdrMode; // 0 off, 1 on, 2 auto
        uint8_t wdrLevel1;
        uint8_t wdrLevel2;
        uint8_t wdrContrast;
        uint8_t reserved7[16];
        uint8_t dayNightMode; // 0 day, 1 night, 2 auto
        uint8_t reserved8[3];
        uint8_t dayToNight;
        uint8_t nightToDay;
        uint8_t filterTime;
        uint8_t reserved9[5];
        uint8_t backLightMode;
        uint8_t backLightLevel;
        uint8_t reserved10[22];
        uint8_t dnrMode; // 0 off, 1 normal, 2 expert
        uint8_t dnrLevel;
        uint8_t dnrSpectral;
        uint8_t dnrTemporal;
        uint8_t reserved11[4];
        uint8_t powerLine; // 0 50 Hz, 1 60 Hz
        uint8_t irisMode;  // 0 auto, 1 manual
        uint8_t mirror;
        uint8_t digitalZoom;
        uint8_t deadPixel;
        uint8_t reserved12;
        uint8_t eptz;
        uint8_t localOutput;
        uint8_t modeTrans;
        uint8_t lineEncode;
        uint8_t reserved13[25];
        uint8_t sceneMode;
    } QDR_CCDPARAM_CFG;

    // QDR_GetRtspConfig / QDR_SetRtspConfig.
    typedef struct
    {
        uint32_t size;
        uint16_t port;
        uint8_t reserved[54];
    } QDR_RTSPCFG;

    // QDR_GetScaleCFG_V30 / QDR_SetScaleCFG_V30: 1 scales the picture to the output.
    typedef struct
    {
        uint32_t size;
        uint32_t mainScale;
        uint32_t spotScale;
        uint8_t reserved[8];
    } QDR_SCALECFG;

    typedef struct
    {
        uint32_t code;
        char description[16];
    } QDR_PROTO_ENTRY;

    // QDR_GetIPCProtoList.
    typedef struct
    {
        uint32_t size;
        uint32_t count;
        QDR_PROTO_ENTRY entries[50];
        uint8_t reserved[8];
    } QDR_IPC_PROTO_LIST;

    // QDR_GetPTZProtocol / QDR_GetPTZProtocol_Ex.
    typedef struct
    {
        uint32_t size;
        QDR_PROTO_ENTRY entries[200];
        uint32_t count;
        uint8_t reserved[8];
    } QDR_PTZ_PROTOCOL_LIST;

    // Where a transaction field starts in an ATM packet: after a token or at a fixed offset.
    typedef struct
    {
        uint8_t location; // 0 after the token, 1 at the fixed offset
        uint8_t reserved[3];
        uint32_t fixedOffset;
        char token[12];
        uint8_t multiplier;
        uint8_t extraLength;
        uint8_t tokenMode; // 0 ASCII, 1 hexadecimal
    } QDR_ATM_LOCATION;

    // A transaction field: the card number, the amount or the serial number.
    typedef struct
    {
        QDR_ATM_LOCATION where;
        uint8_t reserved1[9];
        uint8_t lengthMode; // 0 variable, 1 fixed, 2 from a length in the packet
        uint8_t reserved2[3];
        uint32_t fixedLength;
        uint32_t maxLength;
        uint32_t minLength;
        uint8_t terminatorMode; // 0 ASCII, 1 hexadecimal
        uint8_t reserved3[3];
        char terminator[12];
        uint32_t lengthPosition;
        uint32_t lengthValue;
        uint8_t reserved4[8];
        uint8_t overlay; // 1 shown at x, y
        uint8_t reserved5[3];
        uint32_t x;
        uint32_t y;
        uint8_t reserved6[8];
        char prefix[12]; // the text shown before the value
        uint8_t reserved7[8];
    } QDR_ATM_FIELD;

    // A trade action: where its code is found and how it is shown.
    typedef struct
    {
        QDR_ATM_LOCATION where;
        uint8_t reserved1[9];
        uint8_t overlay; // non-zero: shown at x, y
        uint8_t reserved2[3];
        uint32_t x;
        uint32_t y;
        uint8_t reserved3[8];
        char code[12];
        char prefix[12];
        uint8_t codeMode; // 0 ASCII, 1 hexadecimal
        uint8_t reserved4[7];
    } QDR_ATM_ACTION;

    typedef struct
    {
        QDR_ATM_ACTION actions[12]; // in-card, out-card, trigger channel, ...; the last two unused
    } QDR_ATM_ACTION_LIST;

    // The channels a transaction triggers, and how long after it.
    typedef struct
    {
        uint8_t channels[64]; // 1 triggers the analog channel of that index
        uint32_t delay;       // seconds
        uint8_t delayOn;      // 1 the delay applies
        uint8_t reserved[11];
    } QDR_ATM_TRIGGER;

    // The frame format's packet identification: the identifiers that start and stop a packet.
    typedef struct
    {
        uint8_t startMode; // 0 ASCII, 1 hex
        uint8_t stopMode;
        uint8_t reserved1[2];
        char startId[12];
        char stopId[12];
        uint8_t reserved2[12];
    } QDR_ATM_PACKET_ID;

    // The frame format's data-packet filter.
    typedef struct
    {
        uint8_t enable;
        uint8_t mode; // 0 ASCII, 1 hex
        uint8_t position;
        uint8_t reserved1;
        char text[16];
        uint8_t reserved2[12];
    } QDR_ATM_PACKET_FILTER;

    // QDR_GetAtmFrameFormat_V30 / QDR_SetAtmFrameFormat_V30.
    typedef struct
    {
        uint32_t size;
        uint8_t enable;
        uint8_t inputMode; // 0 network interception, 1 IP network, 2 serial interception, 3 serial network
        uint8_t reserved1[34];
        QDR_IPADDR atmAddress;
        uint16_t port;
        uint8_t reserved2[2];
        uint32_t protocol;
        uint8_t packetIdentity[40];
        uint8_t packetIdentity2[32];
        uint8_t layout1[120];
        uint8_t layout2[1008];
        uint8_t layout3[120];
        uint8_t layout4[120];
        uint8_t triggerChannels[80];
        uint8_t reserved3[372];
    } QDR_ATM_FRAME_FORMAT;

    typedef struct
    {
        uint32_t code;
        char description[32];
    } QDR_ATM_PROTO_ENTRY;

    typedef struct
    {
        uint32_t count;
        QDR_ATM_PROTO_ENTRY entries[256];
    } QDR_ATM_PROTO_LIST;

    // QDR_GetAtmProtocol: the protocols of each input mode and the custom one.
    typedef struct
    {
        uint32_t size;
        QDR_ATM_PROTO_LIST networkInterception;
        QDR_ATM_PROTO_LIST serialInterception;
        QDR_ATM_PROTO_LIST ipNetwork;
        QDR_ATM_PROTO_LIST serialNetwork;
        QDR_ATM_PROTO_ENTRY custom;
    } QDR_ATM_PROTOCOL;

#pragma pack(pop)

#ifdef __cplusplus
}

static_assert(sizeof(QDR_IPADDR) == 144);
static_assert(sizeof(QDR_DEVICECFG_V40) == 180);
static_assert(offsetof(QDR_DEVICECFG_V40, common.deviceName) == 4);
static_assert(offsetof(QDR_DEVICECFG_V40, common.deviceId) == 36);
static_assert(offsetof(QDR_DEVICECFG_V40, common.recycleRecord) == 40);
static_assert(offsetof(QDR_DEVICECFG_V40, common.serialNumber) == 44);
static_assert(offsetof(QDR_DEVICECFG_V40, common.softwareVersion) == 92);
static_assert(offsetof(QDR_DEVICECFG_V40, common.softwareBuildDate) == 96);
static_assert(offsetof(QDR_DEVICECFG_V40, common.dspVersion) == 100);
static_assert(offsetof(QDR_DEVICECFG_V40, common.dspBuildDate) == 104);
static_assert(offsetof(QDR_DEVICECFG_V40, common.panelVersion) == 108);
static_assert(offsetof(QDR_DEVICECFG_V40, common.hardwareVersion) == 112);
static_assert(offsetof(QDR_DEVICECFG_V40, common.alarmInCount) == 116);
static_assert(offsetof(QDR_DEVICECFG_V40, common.alarmOutCount) == 117);
static_assert(offsetof(QDR_DEVICECFG_V40, common.diskCount) == 122);
static_assert(offsetof(QDR_DEVICECFG_V40, common.deviceTypeByte) == 123);
static_assert(offsetof(QDR_DEVICECFG_V40, common.analogChannels) == 124);
static_assert(offsetof(QDR_DEVICECFG_V40, common.startChannel) == 125);
static_assert(offsetof(QDR_DEVICECFG_V40, common.maxIpChannels) == 131);
static_assert(offsetof(QDR_DEVICECFG_V40, zeroChannels) == 132);
static_assert(offsetof(QDR_DEVICECFG_V40, support1) == 133);
static_assert(offsetof(QDR_DEVICECFG_V40, ipcPlug) == 135);
static_assert(offsetof(QDR_DEVICECFG_V40, storageMode) == 136);
static_assert(offsetof(QDR_DEVICECFG_V40, support2) == 137);
static_assert(offsetof(QDR_DEVICECFG_V40, deviceType) == 138);
static_assert(offsetof(QDR_DEVICECFG_V40, deviceTypeName) == 140);
static_assert(sizeof(QDR_ETHERNET_V30) == 304);
static_assert(offsetof(QDR_ETHERNET_V30, mask) == 144);
static_assert(offsetof(QDR_ETHERNET_V30, netInterface) == 288);
static_assert(offsetof(QDR_ETHERNET_V30, devicePort) == 292);
static_assert(offsetof(QDR_ETHERNET_V30, mtu) == 294);
static_assert(offsetof(QDR_ETHERNET_V30, mac) == 296);
static_assert(sizeof(QDR_PPPOE_CFG) == 196);
static_assert(offsetof(QDR_PPPOE_CFG, userName) == 4);
static_assert(offsetof(QDR_PPPOE_CFG, password) == 36);
static_assert(sizeof(QDR_NETCFG_V30) == 1956);
static_assert(offsetof(QDR_NETCFG_V30, ethernet) == 4);
static_assert(offsetof(QDR_NETCFG_V30, ethernet) + sizeof(QDR_ETHERNET_V30) == 308);
static_assert(offsetof(QDR_NETCFG_V30, alarmHost) == 900);
static_assert(offsetof(QDR_NETCFG_V30, alarmHostPort) == 1048);
static_assert(offsetof(QDR_NETCFG_V30, useDhcp) == 1050);
static_assert(offsetof(QDR_NETCFG_V30, dns1) == 1052);
static_assert(offsetof(QDR_NETCFG_V30, dns2) == 1196);
static_assert(offsetof(QDR_NETCFG_V30, resolverName) == 1340);
static_assert(offsetof(QDR_NETCFG_V30, httpPort) == 1406);
static_assert(offsetof(QDR_NETCFG_V30, multicast) == 1408);
static_assert(offsetof(QDR_NETCFG_V30, gateway) == 1552);
static_assert(offsetof(QDR_NETCFG_V30, pppoe) == 1696);
static_assert(sizeof(QDR_BOND_ENTRY) == 476);
static_assert(offsetof(QDR_BOND_ENTRY, useDhcp) == 1);
static_assert(offsetof(QDR_BOND_ENTRY, mainCard) == 2);
static_assert(offsetof(QDR_BOND_ENTRY, state) == 3);
static_assert(offsetof(QDR_BOND_ENTRY, ethernet) == 8);
static_assert(offsetof(QDR_BOND_ENTRY, gateway) == 312);
static_assert(sizeof(QDR_NETWORK_BONDING) == 1000);
static_assert(offsetof(QDR_NETWORK_BONDING, enable) == 4);
static_assert(offsetof(QDR_NETWORK_BONDING, written) == 5);
static_assert(offsetof(QDR_NETWORK_BONDING, bond) == 8);
static_assert(sizeof(QDR_NETCARD_CFG) == 740);
static_assert(offsetof(QDR_NETCARD_CFG, mask) == 144);
static_assert(offsetof(QDR_NETCARD_CFG, netInterface) == 288);
static_assert(offsetof(QDR_NETCARD_CFG, mtu) == 294);
static_assert(offsetof(QDR_NETCARD_CFG, mac) == 296);
static_assert(offsetof(QDR_NETCARD_CFG, useDhcp) == 304);
static_assert(offsetof(QDR_NETCARD_CFG, gateway) == 308);
static_assert(offsetof(QDR_NETCARD_CFG, dns1) == 452);
static_assert(offsetof(QDR_NETCARD_CFG, dns2) == 596);
static_assert(sizeof(QDR_NETCFG_MULTI) == 3848);
static_assert(offsetof(QDR_NETCFG_MULTI, defaultCard) == 4);
static_assert(offsetof(QDR_NETCFG_MULTI, cardCount) == 5);
static_assert(offsetof(QDR_NETCFG_MULTI, cards) == 8);
static_assert(offsetof(QDR_NETCFG_MULTI, cards) + sizeof(QDR_NETCARD_CFG) == 748);
static_assert(offsetof(QDR_NETCFG_MULTI, alarmHost) == 3256);
static_assert(offsetof(QDR_NETCFG_MULTI, alarmHostPort) == 3404);
static_assert(offsetof(QDR_NETCFG_MULTI, devicePort) == 3472);
static_assert(offsetof(QDR_NETCFG_MULTI, httpPort) == 3474);
static_assert(offsetof(QDR_NETCFG_MULTI, multicast) == 3482);
static_assert(offsetof(QDR_NETCFG_MULTI, pppoe) == 3628);
static_assert(sizeof(QDR_DDNS_ENTRY) == 188);
static_assert(offsetof(QDR_DDNS_ENTRY, status) == 178);
static_assert(sizeof(QDR_DDNSCFG) == 1900);
static_assert(offsetof(QDR_DDNSCFG, entries) == 4);
static_assert(sizeof(QDR_NTPCFG) == 80);
static_assert(sizeof(QDR_DST_POINT) == 20);
static_assert(sizeof(QDR_ZONE_DST_CFG) == 68);
static_assert(offsetof(QDR_ZONE_DST_CFG, dstEnable) == 20);
static_assert(offsetof(QDR_ZONE_DST_CFG, dstBias) == 24);
static_assert(offsetof(QDR_ZONE_DST_CFG, begin) == 28);
static_assert(offsetof(QDR_ZONE_DST_CFG, begin) + offsetof(QDR_DST_POINT, week) == 32);
static_assert(offsetof(QDR_ZONE_DST_CFG, begin) + offsetof(QDR_DST_POINT, weekday) == 36);
static_assert(offsetof(QDR_ZONE_DST_CFG, begin) + offsetof(QDR_DST_POINT, hour) == 40);
static_assert(offsetof(QDR_ZONE_DST_CFG, begin) + offsetof(QDR_DST_POINT, minute) == 44);
static_assert(offsetof(QDR_ZONE_DST_CFG, end) == 48);
static_assert(offsetof(QDR_ZONE_DST_CFG, end) + offsetof(QDR_DST_POINT, minute) == 64);
static_assert(sizeof(QDR_EMAILCFG) == 564);
static_assert(offsetof(QDR_EMAILCFG, receivers) == 244);
static_assert(offsetof(QDR_EMAILCFG, attachPicture) == 484);
static_assert(offsetof(QDR_EMAILCFG, smtpPort) == 488);
static_assert(sizeof(QDR_FTPCFG) == 108);
static_assert(offsetof(QDR_FTPCFG, directoryLevel) == 76);
static_assert(sizeof(QDR_SNMPCFG) == 320);
static_assert(sizeof(QDR_UPNPCFG) == 360);
static_assert(sizeof(QDR_POECFG) == 272);
static_assert(offsetof(QDR_POECFG, address) == 0);
static_assert(sizeof(QDR_BONJOUR_CFG) == 128);
static_assert(offsetof(QDR_BONJOUR_CFG, enable) == 4 && offsetof(QDR_BONJOUR_CFG, friendlyName) == 8);
static_assert(sizeof(QDR_QOS_CFG) == 64);
static_assert(offsetof(QDR_QOS_CFG, enable) == 4 && offsetof(QDR_QOS_CFG, audioDscp) == 8);
static_assert(sizeof(QDR_HTTPS_CFG) == 64);
static_assert(offsetof(QDR_HTTPS_CFG, enable) == 4 && offsetof(QDR_HTTPS_CFG, port) == 6);
static_assert(sizeof(QDR_HTTPS_CERT_CFG) == 512);
static_assert(offsetof(QDR_HTTPS_CERT_CFG, selfSignedSubject) == 8);
static_assert(offsetof(QDR_HTTPS_CERT_CFG, requestSubject) == 136);
static_assert(offsetof(QDR_HTTPS_CERT_CFG, signedSubject) == 264);
static_assert(sizeof(QDR_WIFICFG) == 296);
static_assert(sizeof(QDR_WIFI_WORKMODE) == 8);
static_assert(sizeof(QDR_WIFI_APLIST) == 1048);
static_assert(sizeof(QDR_WPSCFG) == 36);
static_assert(offsetof(QDR_WPSCFG, enable) == 4);
static_assert(sizeof(QDR_WPS_PIN) == 44);
static_assert(sizeof(QDR_MENU_OUTPUT_CFG) == 68);
static_assert(offsetof(QDR_MENU_OUTPUT_CFG, mode) == 4);
static_assert(sizeof(QDR_SYNC_IPC_CFG) == 12);
static_assert(offsetof(QDR_SYNC_IPC_CFG, enable) == 4);
static_assert(sizeof(QDR_NET_USING_INFO) == 52);
static_assert(offsetof(QDR_NET_USING_INFO, previewKbps) == 4);
static_assert(offsetof(QDR_NET_USING_INFO, playbackKbps) == 8);
static_assert(offsetof(QDR_NET_USING_INFO, ipcModuleKbps) == 12);
static_assert(sizeof(QDR_HD_GROUP) == 76);
static_assert(sizeof(QDR_HDGROUP_CFG) == 1224);
static_assert(offsetof(QDR_HDGROUP_CFG, groupCount) == 4);
static_assert(offsetof(QDR_HDGROUP_CFG, groups) == 8);
static_assert(offsetof(QDR_HD_GROUP, channels) == 4);
static_assert(sizeof(QDR_DRAW_FRAME_CFG) == 68);
static_assert(offsetof(QDR_DRAW_FRAME_CFG, picture) == 4);
static_assert(offsetof(QDR_DRAW_FRAME_CFG, ordinary) == 5);
static_assert(offsetof(QDR_DRAW_FRAME_CFG, drawFrame) == 6);
static_assert(sizeof(QDR_ESATA_MINISAS_CFG) == 148);
static_assert(offsetof(QDR_ESATA_MINISAS_CFG, esataUsage) == 4);
static_assert(offsetof(QDR_ESATA_MINISAS_CFG, miniSasUsage) == 20);
static_assert(offsetof(QDR_ESATA_MINISAS_CFG, reserved) == 116);
static_assert(sizeof(QDR_RAID_ADAPTER_INFO) == 48);
static_assert(offsetof(QDR_RAID_ADAPTER_INFO, raidLevels) == 18);
static_assert(offsetof(QDR_RAID_ADAPTER_INFO, version) == 4);
static_assert(offsetof(QDR_RAID_ADAPTER_INFO, autoRebuild) == 20);
static_assert(sizeof(QDR_RAID_SWITCH_CFG) == 40);
static_assert(offsetof(QDR_RAID_SWITCH_CFG, raidMode) == 4);
static_assert(sizeof(QDR_IPCHAN_INFO) == 36);
static_assert(sizeof(QDR_IPPARA_CFG_V30) == 10660);
static_assert(sizeof(QDR_DECODER_IPPARA_CFG) == 10660);
static_assert(offsetof(QDR_DECODER_IPPARA_CFG, ipDevices) == 4);
static_assert(offsetof(QDR_DECODER_IPPARA_CFG, analogEnable) == 9476);
static_assert(offsetof(QDR_DECODER_IPPARA_CFG, channels) == 9508);
static_assert(sizeof(QDR_IPC_PASSWORD) == 68);
static_assert(offsetof(QDR_IPC_PASSWORD, oldPassword) == 4);
static_assert(offsetof(QDR_IPC_PASSWORD, newPassword) == 20);
static_assert(sizeof(QDR_IPC_NETCFG) == 276);
static_assert(offsetof(QDR_IPC_NETCFG, address) == 4);
static_assert(offsetof(QDR_IPC_NETCFG, port) == 148);
static_assert(sizeof(QDR_ZERO_PREVIEW_CFG) == 288);
static_assert(offsetof(QDR_ZERO_PREVIEW_CFG, splitMode) == 4);
static_assert(offsetof(QDR_ZERO_PREVIEW_CFG, dwellTime) == 6);
static_assert(offsetof(QDR_ZERO_PREVIEW_CFG, windowOrder) == 8);
static_assert(sizeof(QDR_AUX_PIR) == 264);
static_assert(offsetof(QDR_AUX_PIR, enable) == 32);
static_assert(offsetof(QDR_AUX_PIR, handling) == 36);
static_assert(offsetof(QDR_AUX_PIR, alarmOutputs) == 40);
static_assert(offsetof(QDR_AUX_PIR, recordChannels) == 136);
static_assert(sizeof(QDR_AUX_WIRELESS) == 232);
static_assert(offsetof(QDR_AUX_WIRELESS, enable) == 32);
static_assert(offsetof(QDR_AUX_WIRELESS, handling) == 36);
static_assert(offsetof(QDR_AUX_WIRELESS, alarmOutputs) == 40);
static_assert(offsetof(QDR_AUX_WIRELESS, recordChannels) == 136);
static_assert(sizeof(QDR_AUX_EMERGENCY) == 232);
static_assert(offsetof(QDR_AUX_EMERGENCY, handling) == 4);
static_assert(offsetof(QDR_AUX_EMERGENCY, alarmOutputs) == 8);
static_assert(offsetof(QDR_AUX_EMERGENCY, recordChannels) == 104);
static_assert(8 * sizeof(QDR_AUX_WIRELESS) <= sizeof(QDR_AUX_ALARM_ENTRY::block));
static_assert(sizeof(QDR_AUX_ALARM_ENTRY) == 1908);
static_assert(offsetof(QDR_AUX_ALARM_ENTRY, block) == 4);
static_assert(sizeof(QDR_AUX_ALARM_CFG) == 15332);
static_assert(offsetof(QDR_AUX_ALARM_CFG, entries) == 4);
static_assert(offsetof(QDR_AUX_ALARM_CFG, reserved) == 15268);
static_assert(sizeof(QDR_VIDEOOUT_CFG) == 1372);
static_assert(offsetof(QDR_VIDEOOUT_CFG, videoStandard) == 14);
static_assert(sizeof(QDR_IPALARMOUT_ENTRY) == 20);
static_assert(sizeof(QDR_IPALARMOUT_CFG) == 1284);
static_assert(offsetof(QDR_IPALARMOUT_CFG, entries) == 4);
static_assert(sizeof(QDR_CUSTOM_STREAM) == 260);
static_assert(offsetof(QDR_CUSTOM_STREAM, transport) == 1);
static_assert(offsetof(QDR_CUSTOM_STREAM, port) == 2);
static_assert(offsetof(QDR_CUSTOM_STREAM, path) == 4);
static_assert(sizeof(QDR_CUSTOM_PROTOCOL) == 812);
static_assert(offsetof(QDR_CUSTOM_PROTOCOL, name) == 8);
static_assert(offsetof(QDR_CUSTOM_PROTOCOL, subStreamEnable) == 88);
static_assert(offsetof(QDR_CUSTOM_PROTOCOL, mainStream) == 92);
static_assert(offsetof(QDR_CUSTOM_PROTOCOL, subStream) == 352);
static_assert(sizeof(QDR_CUSTOM_PROTOCOL_LIST) == 16 * 812);
static_assert(sizeof(QDR_CCDPARAM_CFG) == 152);
static_assert(offsetof(QDR_CCDPARAM_CFG, brightness) == 4);
static_assert(offsetof(QDR_CCDPARAM_CFG, contrast) == 5);
static_assert(offsetof(QDR_CCDPARAM_CFG, sharpness) == 6);
static_assert(offsetof(QDR_CCDPARAM_CFG, saturation) == 7);
static_assert(offsetof(QDR_CCDPARAM_CFG, hue) == 8);
static_assert(offsetof(QDR_CCDPARAM_CFG, gain) == 12);
static_assert(offsetof(QDR_CCDPARAM_CFG, whiteBalanceMode) == 20);
static_assert(offsetof(QDR_CCDPARAM_CFG, whiteBalanceRedGain) == 21);
static_assert(offsetof(QDR_CCDPARAM_CFG, whiteBalanceBlueGain) == 22);
static_assert(offsetof(QDR_CCDPARAM_CFG, apertureLevel) == 29);
static_assert(offsetof(QDR_CCDPARAM_CFG, exposureTime) == 32);
static_assert(offsetof(QDR_CCDPARAM_CFG, gamma) == 44);
static_assert(offsetof(QDR_CCDPARAM_CFG, gammaLevel) == 45);
static_assert(offsetof(QDR_CCDPARAM_CFG, wdrMode) == 52);
static_assert(offsetof(QDR_CCDPARAM_CFG, wdrLevel1) == 53);
static_assert(offsetof(QDR_CCDPARAM_CFG, wdrLevel2) == 54);
static_assert(offsetof(QDR_CCDPARAM_CFG, wdrContrast) == 55);
static_assert(offsetof(QDR_CCDPARAM_CFG, dayNightMode) == 72);
static_assert(offsetof(QDR_CCDPARAM_CFG, dayToNight) == 76);
static_assert(offsetof(QDR_CCDPARAM_CFG, nightToDay) == 77);
static_assert(offsetof(QDR_CCDPARAM_CFG, filterTime) == 78);
static_assert(offsetof(QDR_CCDPARAM_CFG, backLightMode) == 84);
static_assert(offsetof(QDR_CCDPARAM_CFG, backLightLevel) == 85);
static_assert(offsetof(QDR_CCDPARAM_CFG, dnrMode) == 108);
static_assert(offsetof(QDR_CCDPARAM_CFG, dnrLevel) == 109);
static_assert(offsetof(QDR_CCDPARAM_CFG, dnrSpectral) == 110);
static_assert(offsetof(QDR_CCDPARAM_CFG, dnrTemporal) == 111);
static_assert(offsetof(QDR_CCDPARAM_CFG, powerLine) == 116);
static_assert(offsetof(QDR_CCDPARAM_CFG, irisMode) == 117);
static_assert(offsetof(QDR_CCDPARAM_CFG, mirror) == 118);
static_assert(offsetof(QDR_CCDPARAM_CFG, digitalZoom) == 119);
static_assert(offsetof(QDR_CCDPARAM_CFG, deadPixel) == 120);
static_assert(offsetof(QDR_CCDPARAM_CFG, eptz) == 122);
static_assert(offsetof(QDR_CCDPARAM_CFG, localOutput) == 123);
static_assert(offsetof(QDR_CCDPARAM_CFG, modeTrans) == 124);
static_assert(offsetof(QDR_CCDPARAM_CFG, lineEncode) == 125);
static_assert(offsetof(QDR_CCDPARAM_CFG, sceneMode) == 151);
static_assert(sizeof(QDR_RTSPCFG) == 60);
static_assert(offsetof(QDR_RTSPCFG, port) == 4);
static_assert(sizeof(QDR_SCALECFG) == 20);
static_assert(offsetof(QDR_SCALECFG, mainScale) == 4);
static_assert(offsetof(QDR_SCALECFG, spotScale) == 8);
static_assert(sizeof(QDR_PROTO_ENTRY) == 20);
static_assert(sizeof(QDR_IPC_PROTO_LIST) == 1016);
static_assert(offsetof(QDR_IPC_PROTO_LIST, count) == 4);
static_assert(offsetof(QDR_IPC_PROTO_LIST, entries) == 8);
static_assert(sizeof(QDR_PTZ_PROTOCOL_LIST) == 4016);
static_assert(offsetof(QDR_PTZ_PROTOCOL_LIST, entries) == 4);
static_assert(offsetof(QDR_PTZ_PROTOCOL_LIST, count) == 4004);
static_assert(sizeof(QDR_ATM_LOCATION) == 23);
static_assert(offsetof(QDR_ATM_LOCATION, fixedOffset) == 4);
static_assert(offsetof(QDR_ATM_LOCATION, token) == 8);
static_assert(offsetof(QDR_ATM_LOCATION, multiplier) == 20);
static_assert(offsetof(QDR_ATM_LOCATION, extraLength) == 21);
static_assert(offsetof(QDR_ATM_LOCATION, tokenMode) == 22);
static_assert(sizeof(QDR_ATM_FIELD) == 120);
static_assert(offsetof(QDR_ATM_FIELD, lengthMode) == 32);
static_assert(offsetof(QDR_ATM_FIELD, fixedLength) == 36);
static_assert(offsetof(QDR_ATM_FIELD, maxLength) == 40);
static_assert(offsetof(QDR_ATM_FIELD, minLength) == 44);
static_assert(offsetof(QDR_ATM_FIELD, terminatorMode) == 48);
static_assert(offsetof(QDR_ATM_FIELD, terminator) == 52);
static_assert(offsetof(QDR_ATM_FIELD, lengthPosition) == 64);
static_assert(offsetof(QDR_ATM_FIELD, lengthValue) == 68);
static_assert(offsetof(QDR_ATM_FIELD, overlay) == 80);
static_assert(offsetof(QDR_ATM_FIELD, x) == 84);
static_assert(offsetof(QDR_ATM_FIELD, y) == 88);
static_assert(offsetof(QDR_ATM_FIELD, prefix) == 100);
static_assert(sizeof(QDR_ATM_ACTION) == 84);
static_assert(offsetof(QDR_ATM_ACTION, overlay) == 32);
static_assert(offsetof(QDR_ATM_ACTION, x) == 36);
static_assert(offsetof(QDR_ATM_ACTION, y) == 40);
static_assert(offsetof(QDR_ATM_ACTION, code) == 52);
static_assert(offsetof(QDR_ATM_ACTION, prefix) == 64);
static_assert(offsetof(QDR_ATM_ACTION, codeMode) == 76);
static_assert(sizeof(QDR_ATM_ACTION_LIST) == 1008);
static_assert(sizeof(QDR_ATM_TRIGGER) == 80);
static_assert(offsetof(QDR_ATM_TRIGGER, delay) == 64);
static_assert(offsetof(QDR_ATM_TRIGGER, delayOn) == 68);
static_assert(sizeof(QDR_ATM_PACKET_ID) == sizeof(QDR_ATM_FRAME_FORMAT::packetIdentity));
static_assert(offsetof(QDR_ATM_PACKET_ID, stopMode) == 1);
static_assert(offsetof(QDR_ATM_PACKET_ID, startId) == 4);
static_assert(offsetof(QDR_ATM_PACKET_ID, stopId) == 16);
static_assert(sizeof(QDR_ATM_PACKET_FILTER) == sizeof(QDR_ATM_FRAME_FORMAT::packetIdentity2));
static_assert(offsetof(QDR_ATM_PACKET_FILTER, mode) == 1);
static_assert(offsetof(QDR_ATM_PACKET_FILTER, position) == 2);
static_assert(offsetof(QDR_ATM_PACKET_FILTER, text) == 4);
static_assert(sizeof(QDR_ATM_FRAME_FORMAT) == 2084);
static_assert(offsetof(QDR_ATM_FRAME_FORMAT, enable) == 4);
static_assert(offsetof(QDR_ATM_FRAME_FORMAT, inputMode) == 5);
static_assert(offsetof(QDR_ATM_FRAME_FORMAT, atmAddress) == 40);
static_assert(offsetof(QDR_ATM_FRAME_FORMAT, port) == 184);
static_assert(offsetof(QDR_ATM_FRAME_FORMAT, protocol) == 188);
static_assert(offsetof(QDR_ATM_FRAME_FORMAT, packetIdentity) == 192);
static_assert(offsetof(QDR_ATM_FRAME_FORMAT, packetIdentity2) == 232);
static_assert(offsetof(QDR_ATM_FRAME_FORMAT, layout1) == 264);
static_assert(offsetof(QDR_ATM_FRAME_FORMAT, layout2) == 384);
static_assert(offsetof(QDR_ATM_FRAME_FORMAT, layout3) == 1392);
static_assert(offsetof(QDR_ATM_FRAME_FORMAT, layout4) == 1512);
static_assert(offsetof(QDR_ATM_FRAME_FORMAT, triggerChannels) == 1632);
static_assert(sizeof(QDR_ATM_PROTO_ENTRY) == 36);
static_assert(sizeof(QDR_ATM_PROTO_LIST) == 9220);
static_assert(sizeof(QDR_ATM_PROTOCOL) == 36920);
static_assert(offsetof(QDR_ATM_PROTOCOL, networkInterception) == 4);
static_assert(offsetof(QDR_ATM_PROTOCOL, serialInterception) == 9224);
static_assert(offsetof(QDR_ATM_PROTOCOL, ipNetwork) == 18444);
static_assert(offsetof(QDR_ATM_PROTOCOL, serialNetwork) == 27664);
static_assert(offsetof(QDR_ATM_PROTOCOL, custom) == 36884);
static_assert(sizeof(QDR_SNMPCFG) == 320);
static_assert(offsetof(QDR_SNMPCFG, port) == 10 && offsetof(QDR_SNMPCFG, trapPort) == 140);
static_assert(offsetof(QDR_SNMPCFG, users) == 144 && sizeof(QDR_SNMP_V3USER) == 72);
static_assert(sizeof(QDR_UPNPCFG) == 360 && offsetof(QDR_UPNPCFG, ports) == 152);
static_assert(sizeof(QDR_UPNP_PORT_STATE) == 316 && sizeof(QDR_UPNP_NAT_STATE) == 3992);
static_assert(offsetof(QDR_UPNPCFG, enable) == 4 && offsetof(QDR_UPNPCFG, saved) == 6);
static_assert(sizeof(QDR_UPNP_PORT) == 16 && offsetof(QDR_UPNP_PORT, port) == 2);
static_assert(offsetof(QDR_UPNP_PORT_STATE, enable) == 0 && offsetof(QDR_UPNP_PORT_STATE, port) == 4);
static_assert(offsetof(QDR_UPNP_PORT_STATE, externalPort) == 6 && offsetof(QDR_UPNP_PORT_STATE, state) == 8);
static_assert(offsetof(QDR_UPNP_PORT_STATE, externalAddress) == 12);
static_assert(offsetof(QDR_UPNP_NAT_STATE, entries) == 0 && offsetof(QDR_UPNP_NAT_STATE, reserved) == 3792);
static_assert(sizeof(QDR_WIFICFG) == 296 && offsetof(QDR_WIFICFG, ssid) == 108);
static_assert(offsetof(QDR_WIFICFG, security) == 148 &&
              offsetof(QDR_WIFICFG, security.psk.encryption) == 215);
static_assert(offsetof(QDR_WIFICFG, security.eap.identity) == 156);
static_assert(sizeof(QDR_WIFI_WORKMODE) == 8 && sizeof(QDR_WIFI_APLIST) == 1048);
static_assert(sizeof(QDR_WPS_PIN) == 44 && sizeof(QDR_WPS_CONNECT_CFG) == 80);
#endif
